/*
 * Fades the listed sprites in a routine that waits a frame after each sprite, not after each pass
 * over the list.
 */
#include "game/effects/change_color.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ChangeColor);

void ChangeColor::Describe(Schema<ChangeColor>& schema) {
    schema.Field("colorToChange", &ChangeColor::colorToChange);
    schema.Field("duration", &ChangeColor::duration);
    schema.Field("spritesList", &ChangeColor::spritesList);
    schema.Operation("SetColor", &ChangeColor::SetColor);
}

// With a `duration` of zero the loop is skipped and the sprites take `colorToChange` at once.
Routine ChangeColor::SetColorAnim() {
    initialColor = spritesList.front()->color;
    for (float elapsed = 0.0f; elapsed < duration;) {
        for (const Ref<SpriteRenderer>& sprite : spritesList) {
            sprite->color = Lerp(initialColor, colorToChange, Progress(elapsed, duration));
            co_await NextFrame();
            elapsed += Time::Delta();
        }
    }
    // The sprites were last touched at different moments of the fade; this brings them to the same
    // colour.
    for (const Ref<SpriteRenderer>& sprite : spritesList) sprite->color = colorToChange;
}
