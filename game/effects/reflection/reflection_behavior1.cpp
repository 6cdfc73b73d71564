/*
 * Writes a mirror's settings into its sprite's shader values at the start, and lets events show or
 * hide the reflection later.
 */
#include "game/effects/reflection/reflection_behavior1.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ReflectionBehavior1);

void ReflectionBehavior1::Describe(Schema<ReflectionBehavior1>& schema) {
    schema.Field("spriteRenderer", &ReflectionBehavior1::spriteRenderer).Required();
    schema.Field("_InvertX", &ReflectionBehavior1::_InvertX);
    schema.Field("_InvertY", &ReflectionBehavior1::_InvertY);
    schema.Field("_Tilling", &ReflectionBehavior1::_Tilling);
    schema.Field("_Rotation", &ReflectionBehavior1::_Rotation);
    schema.Field("_Offset", &ReflectionBehavior1::_Offset);
    schema.Field("startWithReflection", &ReflectionBehavior1::startWithReflection);
    schema.Operation("EnableReflection", &ReflectionBehavior1::EnableReflection);
}

void ReflectionBehavior1::Start() {
    ShaderValues& values = spriteRenderer->values;
    values.SetInt("_InvertY", _InvertY);
    values.SetInt("_InvertX", _InvertX);
    values.SetVector("_Tiling", _Tilling);
    // The field keeps this authored offset even when a ReflectionCameraFollowPlayer overwrites the
    // shader's entry, and that class adds its slide to the field.
    values.SetVector("_Offset", _Offset);
    values.SetFloat("_Rotation", _Rotation);
    // Sets the visibility outright, so an EnableReflection call made before Start is overridden by
    // `startWithReflection`.
    EnableReflection(startWithReflection);
}

void ReflectionBehavior1::EnableReflection(bool show) { spriteRenderer->values.SetInt("_ShowReflection", show); }
