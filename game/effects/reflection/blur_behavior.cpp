/*
 * Writes the blur settings into the sprite's own shader values once, at the start, so a field
 * changed afterwards does not show by itself.
 */
#include "game/effects/reflection/blur_behavior.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(BlurBehavior);

void BlurBehavior::Describe(Schema<BlurBehavior>& schema) {
    schema.Field("spriteRenderer", &BlurBehavior::spriteRenderer).Required();
    schema.Field("renderTexture", &BlurBehavior::renderTexture);
    schema.Field("blurValue", &BlurBehavior::blurValue);
    schema.Field("_Tilling", &BlurBehavior::_Tilling);
    schema.Field("_Offset", &BlurBehavior::_Offset);
    schema.Field("_Color", &BlurBehavior::_Color);
}

void BlurBehavior::Start() {
    ShaderValues& values = spriteRenderer->values;
    if (renderTexture) values.SetTexture("_RenTex", renderTexture);
    values.SetFloat("_BlurValue", blurValue);
    values.SetVector("_Tiling", _Tilling);
    // Only a starting value for a sprite that a BlurCameraFollowPlayer lists, as its LateUpdate
    // writes the same entry.
    values.SetVector("_Offset", _Offset);
    values.SetColor("_BlurColor", _Color);
}
