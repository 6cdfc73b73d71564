#pragma once

#include "engine/scene/component.h"

/// Sets and ramps the values that every shader sees. Any number of its ramps may run at once.
class SetGlobalShaderVariable : public Component {
public:
    static void Describe(Schema<SetGlobalShaderVariable>& schema);

    void SetActiveEye(int active);
    void DoAnimLerpShaderFloat(float min, float max, float duration, std::string name,
                               std::function<void()> onComplete = {});
    /// The ramp itself, for the caller to start.
    static Routine DoAnimLerpShaderFloatCoroutine(float min, float max, float duration, std::string name,
                                                  std::function<void()> onComplete = {});
};
