/*
 * Switches a spirit's halo and particle systems on and off, and resizes the halo with its alpha.
 * OnLoaded records the halo's scale, and ChangeHaloAlpha works from that record, so it has to be
 * taken before the first change of alpha. Moving and Stopped swap the particle lifetimes and the
 * flag, and neither starts nor stops the sprays.
 */
#include "game/puzzles/spirits/spirit_particle_life.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(SpiritParticleLife);

void SpiritParticleLife::Describe(Schema<SpiritParticleLife>& schema) {
    using Self = SpiritParticleLife;
    schema.Field("halo", &Self::halo).Required();
    schema.Field("bigParticle", &Self::bigParticle).Required();
    schema.Field("smallParticle", &Self::smallParticle).Required();
    schema.Field("bigParticleMovingValue", &Self::bigParticleMovingValue);
    schema.Field("bigParticleValue", &Self::bigParticleValue);
    schema.Field("smallParticleMovingValue", &Self::smallParticleMovingValue);
    schema.Field("smallParticleValue", &Self::smallParticleValue);
    schema.Status("isMoving", &Self::isMoving);
    schema.Operation("PlayParticles", &Self::PlayParticles);
    schema.Operation("StopParticles", &Self::StopParticles);
    schema.Operation("ChangeHaloAlpha", &Self::ChangeHaloAlpha);
}

// A spirit that begins inside a container is given its place in the train before it has started.
void SpiritParticleLife::OnLoaded() { _initialHaloSize = halo->Object().LocalScale3(); }

SpriteRenderer& SpiritParticleLife::GetHalo() const { return *halo; }

void SpiritParticleLife::PlayParticles(bool withHalo) {
    // Without withHalo the halo keeps whatever active state it had; it is not hidden.
    if (withHalo) halo->Object().SetActive(true);
    // Each system is checked by itself, so one that is already running is not played again.
    if (!bigParticle->IsPlaying()) bigParticle->Play();
    if (!smallParticle->IsPlaying()) smallParticle->Play();
}

void SpiritParticleLife::StopParticles(bool withHalo) {
    if (withHalo) halo->Object().SetActive(false);
    bigParticle->Stop();
    smallParticle->Stop();
}

void SpiritParticleLife::ChangeHaloAlpha(float alpha) {
    halo->color.a = alpha;
    // Multiplies the recorded size, not the present one, so repeated calls do not compound. An
    // alpha of 0.52 gives 1.04 times the starting size, 0.3 gives 0.6 times, and 0 shrinks the
    // halo to nothing.
    halo->Object().SetLocalScale3(2.0f * alpha * _initialHaloSize);
}

void SpiritParticleLife::Moving() {
    _isMoving = true;
    bigParticle->startLifetime = bigParticleMovingValue;
    smallParticle->startLifetime = smallParticleMovingValue;
}

void SpiritParticleLife::Stopped() {
    _isMoving = false;
    bigParticle->startLifetime = bigParticleValue;
    smallParticle->startLifetime = smallParticleValue;
}
