/*
 * Writes shader values that are shared by the whole scene: an integer switch at once, or a float
 * that runs from one number to another over a duration. The ramp is a coroutine, and no handle to
 * it is kept here, so two ramps on one name both go on writing.
 */
#include "game/effects/set_global_shader_variable.h"

#include "engine/render/shader_values.h"

REGISTER_COMPONENT(SetGlobalShaderVariable);

void SetGlobalShaderVariable::Describe(Schema<SetGlobalShaderVariable>& schema) {
    schema.Operation("SetActiveEye", &SetGlobalShaderVariable::SetActiveEye);
    // A pointer to the method would need all five arguments, because default arguments are not
    // part of its type.
    schema.Operation(
        "DoAnimLerpShaderFloat",
        +[](SetGlobalShaderVariable& self, float min, float max, float duration, const std::string& name) {
            self.DoAnimLerpShaderFloat(min, max, duration, name);
        });
}

void SetGlobalShaderVariable::SetActiveEye(int active) { ShaderValues::Globals().SetInt("_EnableEye", active); }

void SetGlobalShaderVariable::DoAnimLerpShaderFloat(float min, float max, float duration, std::string name,
                                                    std::function<void()> onComplete) {
    StartRoutine(DoAnimLerpShaderFloatCoroutine(min, max, duration, std::move(name), std::move(onComplete)));
}

Routine SetGlobalShaderVariable::DoAnimLerpShaderFloatCoroutine(float min, float max, float duration, std::string name,
                                                                std::function<void()> onComplete) {
    // The lambda refers to name, min and max in the coroutine's own frame. They are taken by value
    // so that they outlive the call that started the ramp.
    co_await Over(duration, [&](float t) { ShaderValues::Globals().SetFloat(name, Lerp(min, max, t)); });
    if (onComplete) onComplete();
}
