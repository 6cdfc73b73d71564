/*
 * Writes one float, named in the scene, into the global shader values, either directly or through
 * the ramp coroutine of SetGlobalShaderVariable. Setting it directly does not stop a running ramp,
 * which then writes over the new number at its next step. The status reads the global value back,
 * so it also shows what others wrote.
 */
#include "game/effects/set_global_shader_variable_animation.h"

#include "engine/render/shader_values.h"
#include "game/effects/set_global_shader_variable.h"

REGISTER_COMPONENT(SetGlobalShaderVariableAnimation);

void SetGlobalShaderVariableAnimation::Describe(Schema<SetGlobalShaderVariableAnimation>& schema) {
    schema.Field("shaderVariableName", &SetGlobalShaderVariableAnimation::shaderVariableName);
    schema.Operation("SetFloatVariable", &SetGlobalShaderVariableAnimation::SetFloatVariable);
    schema.Operation("SetFloatVariableAnim", &SetGlobalShaderVariableAnimation::SetFloatVariableAnim);
    schema.Operation("CancelAllCoroutines", &SetGlobalShaderVariableAnimation::CancelAllCoroutines);
    schema.Status("value", [](SetGlobalShaderVariableAnimation& self) {
        return ShaderValues::Globals().GetFloat(self.shaderVariableName);
    });
}

void SetGlobalShaderVariableAnimation::SetFloatVariable(float value) {
    ShaderValues::Globals().SetFloat(shaderVariableName, value);
}

void SetGlobalShaderVariableAnimation::SetFloatVariableAnim(float min, float max, float duration) {
    Restart(_animFloatCoroutine, AnimFloatVariable(min, max, duration));
}

Routine SetGlobalShaderVariableAnimation::AnimFloatVariable(float min, float max, float duration) {
    // The name is copied into the coroutine, so a ramp keeps its target even if the field changes
    // meanwhile.
    return SetGlobalShaderVariable::DoAnimLerpShaderFloatCoroutine(min, max, duration, shaderVariableName);
}
