/*
 * Adds to each listed sprite's own "_Hue" once a frame, scaled by the frame's time, so sprites
 * that begin at different hues keep their distance.
 */
#include "game/effects/change_aurora_hue_anim.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ChangeAuroraHueAnim);

void ChangeAuroraHueAnim::Describe(Schema<ChangeAuroraHueAnim>& schema) {
    schema.Field("sprites", &ChangeAuroraHueAnim::sprites);
    schema.Field("_speed", &ChangeAuroraHueAnim::_speed);
    schema.Operation("StartChange", &ChangeAuroraHueAnim::StartChange);
}

Routine ChangeAuroraHueAnim::ChangeAnim() {
    while (true) {
        for (const Ref<SpriteRenderer>& sprite : sprites) {
            // The sum is not wrapped here: it keeps moving in the direction of `_speed`'s sign.
            sprite->values.SetFloat("_Hue", sprite->GetFloat("_Hue") + _speed * Time::Delta());
        }
        co_await NextFrame();
    }
}
