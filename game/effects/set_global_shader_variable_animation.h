#pragma once

#include "engine/scene/component.h"

/// Looks after one global shader value, which it sets at once or by one ramp at a time.
class SetGlobalShaderVariableAnimation : public Component {
public:
    static void Describe(Schema<SetGlobalShaderVariableAnimation>& schema);

    void SetFloatVariable(float value);
    void SetFloatVariableAnim(float min, float max, float duration);
    void CancelAllCoroutines() { _animFloatCoroutine.Stop(); }

private:
    Routine AnimFloatVariable(float min, float max, float duration);

    std::string shaderVariableName;
    RoutineHandle _animFloatCoroutine;
};
