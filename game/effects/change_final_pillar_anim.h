#pragma once

#include "engine/scene/component.h"

/// Dissolves the pillar at the tower's top, once in a scene, by raising the global value that its shader reads.
class ChangeFinalPillarAnim : public Component {
public:
    static void Describe(Schema<ChangeFinalPillarAnim>& schema);

    void PlayAnimMaterial() { StartRoutine(AnimMaterial()); }
    void ResetGlobalValue();

private:
    void Start() override { ResetGlobalValue(); }
    Routine AnimMaterial();

    /// The value stops a frame short of `max`, so the pillar must be gone a little before it.
    float min = 0.0f;
    float max = 0.0f;
    float duration = 0.0f;  // seconds
    float __time = 0.0f;
};
