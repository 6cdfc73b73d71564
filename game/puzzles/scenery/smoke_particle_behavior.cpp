/*
 * Copies the smoke settings from the component's fields into the sprite's shader values once, at
 * the start. Nothing here runs again later, so a field changed after that doesn't reach the
 * shader.
 */
#include "game/puzzles/scenery/smoke_particle_behavior.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(SmokeParticleBehavior);

void SmokeParticleBehavior::Describe(Schema<SmokeParticleBehavior>& schema) {
    schema.Field("spriteRenderer", &SmokeParticleBehavior::spriteRenderer).Required();
    schema.Field("color", &SmokeParticleBehavior::color);
    schema.Field("_distortion", &SmokeParticleBehavior::_distortion);
    schema.Field("_speed", &SmokeParticleBehavior::_speed);
    schema.Field("_noise", &SmokeParticleBehavior::_noise);
    schema.Field("_gradientRotate", &SmokeParticleBehavior::_gradientRotate);
    schema.Field("_gradientMultiply", &SmokeParticleBehavior::_gradientMultiply);
    schema.Field("_gradientOffset", &SmokeParticleBehavior::_gradientOffset);
    schema.Field("_Offset", &SmokeParticleBehavior::_Offset);
}

void SmokeParticleBehavior::Start() {
    // Held by reference, so that the setters write to the renderer's own values and not to a copy.
    // The names must match the shader's properties letter for letter, capitals included.
    ShaderValues& values = spriteRenderer->values;
    values.SetColor("_Color", color);
    values.SetFloat("_Distortion", _distortion);
    values.SetVector("_Speed", _speed);
    values.SetFloat("_Noise", _noise);
    values.SetFloat("_GradientRotate", _gradientRotate);
    values.SetFloat("_GradientMultiply", _gradientMultiply);
    values.SetVector("_GradientOffset", _gradientOffset);
    values.SetVector("_Offset", _Offset);
}
