/*
 * Passes its two settings to the animator whenever it is enabled.
 */
#include "game/puzzles/scenery/lamp_blink.h"

#include "engine/animation/animator.h"

REGISTER_COMPONENT(LampBlink);

void LampBlink::Describe(Schema<LampBlink>& schema) {
    schema.Field("on", &LampBlink::on);
    schema.Field("blinking", &LampBlink::blinking);
}

void LampBlink::OnEnable() {
    const Ref<Animator> anim = Get<Animator>();
    anim->SetBool("On", on);
    // When both are off, "Blinking" is left as the animator has it.
    if (on || blinking) anim->SetBool("Blinking", blinking);
}
