/*
 * Drives one global shader value from `min` towards `max` over `duration`, and can put it back to
 * zero.
 */
#include "game/effects/change_final_pillar_anim.h"

#include "engine/render/shader_values.h"

REGISTER_COMPONENT(ChangeFinalPillarAnim);

namespace {

constexpr std::string_view kDissolve = "_SumNoiseStreength";

}  // namespace

void ChangeFinalPillarAnim::Describe(Schema<ChangeFinalPillarAnim>& schema) {
    schema.Field("min", &ChangeFinalPillarAnim::min);
    schema.Field("max", &ChangeFinalPillarAnim::max);
    schema.Field("duration", &ChangeFinalPillarAnim::duration);
    schema.Operation("PlayAnimMaterial", &ChangeFinalPillarAnim::PlayAnimMaterial);
    schema.Operation("ResetGlobalValue", &ChangeFinalPillarAnim::ResetGlobalValue);
    schema.Status("value", [](ChangeFinalPillarAnim&) { return ShaderValues::Globals().GetFloat(kDissolve); });
}

void ChangeFinalPillarAnim::ResetGlobalValue() { ShaderValues::Globals().SetFloat(kDissolve, 0.0f); }

// `__time` is a member and is not set back, so a start after the end finds the condition false and
// writes nothing. A zero `duration` never reaches the division. With `min` 0, `max` 1 and
// `duration` 2, a `__time` of 0.5 writes 0.25.
Routine ChangeFinalPillarAnim::AnimMaterial() {
    while (__time < duration) {
        ShaderValues::Globals().SetFloat(kDissolve, Lerp(min, max, __time / duration));
        __time += Time::Delta();
        co_await NextFrame();
    }
}
