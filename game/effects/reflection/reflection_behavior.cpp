/*
 * Adds two settings, light blending and blur, to those that the plain mirror writes at the start.
 */
#include "game/effects/reflection/reflection_behavior.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ReflectionBehavior);

void ReflectionBehavior::Describe(Schema<ReflectionBehavior>& schema) {
    schema.Extends<ReflectionBehavior1>();
    schema.Field("additive", &ReflectionBehavior::additive);
    schema.Field("_blur", &ReflectionBehavior::_blur);
}

void ReflectionBehavior::Start() {
    // This override replaces the base's, so without the call the tiling, offset and visibility
    // would not be written.
    ReflectionBehavior1::Start();
    spriteRenderer->values.SetInt("_Additive", additive);
    spriteRenderer->values.SetFloat("_BlurValue", _blur);
}
