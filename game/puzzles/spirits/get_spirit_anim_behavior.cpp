/*
 * Runs three colour fades, each under its own handle, so that calling one again replaces its
 * earlier run while the others go on. The outline and its bloom share one routine and write the
 * same shader colour, while the glow changes a sprite's colour. Particle systems are handed in by
 * the caller and simply started or stopped.
 */
#include "game/puzzles/spirits/get_spirit_anim_behavior.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(GetSpiritAnimBehavior);

void GetSpiritAnimBehavior::Describe(Schema<GetSpiritAnimBehavior>& schema) {
    using Self = GetSpiritAnimBehavior;
    schema.Field("meshRenderer", &Self::meshRenderer);
    schema.Field("outlineDuration", &Self::outlineDuration);
    schema.Field("outlineBloomDuration", &Self::outlineBloomDuration);
    schema.Field("outlineColorActive", &Self::outlineColorActive);
    schema.Field("outlineColorDesactive", &Self::outlineColorDesactive);
    schema.Field("outlineColorActiveBloom", &Self::outlineColorActiveBloom);
    schema.Field("glow", &Self::glow);
    schema.Field("glowDuration", &Self::glowDuration);
    schema.Field("glowColorActive", &Self::glowColorActive);
    schema.Field("glowColorDesactive", &Self::glowColorDesactive);
    schema.Operation("ActiveOutline", &Self::ActiveOutline);
    schema.Operation("ActiveOutlineBloom", &Self::ActiveOutlineBloom);
    schema.Operation("ActiveGlow", &Self::ActiveGlow);
    schema.Operation("PlayParticle", &Self::PlayParticle);
    schema.Operation("StopParticle", &Self::StopParticle);
}

void GetSpiritAnimBehavior::ActiveOutline(bool active) {
    const Color target = active ? outlineColorActive : outlineColorDesactive;
    // A reversal midway starts from the colour reached so far, but still takes the full
    // `outlineDuration`, 0.8 seconds by default.
    Restart(_activeOutlineCoroutine, FadeOutline(target, outlineDuration));
}

void GetSpiritAnimBehavior::ActiveOutlineBloom(bool active) {
    const Color target = active ? outlineColorActiveBloom : outlineColorActive;
    Restart(_activeOutlineBloomCoroutine, FadeOutline(target, outlineBloomDuration));
}

void GetSpiritAnimBehavior::ActiveGlow(bool active) {
    Restart(_activeGlowCoroutine, ActiveGloweAnim(active ? glowColorActive : glowColorDesactive));
}

void GetSpiritAnimBehavior::PlayParticle(ParticleSystem& particles) { particles.Play(); }

void GetSpiritAnimBehavior::StopParticle(ParticleSystem& particles) { particles.Stop(); }

Routine GetSpiritAnimBehavior::FadeOutline(Color target, float duration) {
    constexpr std::string_view kOutline = "_OutlineColor";
    // front() on an empty list is undefined, so with no figures the fade ends here.
    if (meshRenderer.empty()) co_return;
    // The first figure's colour stands for them all: one that differs joins this blend at the
    // first step.
    const Color start = meshRenderer.front()->GetColor(kOutline);
    // The captured references stay valid because the routine's locals live on until the wait is
    // over.
    co_await Over(duration, [&](float t) {
        for (const Ref<Renderer>& figure : meshRenderer) figure->values.SetColor(kOutline, Lerp(start, target, t));
    });
}

Routine GetSpiritAnimBehavior::ActiveGloweAnim(Color target) {
    const Color start = glow->color;
    co_await Over(glowDuration, [&](float t) { glow->color = Lerp(start, target, t); });
}
