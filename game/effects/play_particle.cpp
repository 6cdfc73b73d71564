/*
 * Passes play and stop calls from scene events on to the listed particle systems, either to the
 * one at `_currentParticle` or to the whole list.
 */
#include "game/effects/play_particle.h"

#include "engine/render/particle_system.h"

REGISTER_COMPONENT(PlayParticle);

void PlayParticle::Describe(Schema<PlayParticle>& schema) {
    schema.Field("particles", &PlayParticle::particles);
    schema.Field("_currentParticle", &PlayParticle::_currentParticle);
    schema.Operation("PlayParticles", &PlayParticle::PlayParticles);
    schema.Operation("PlayAllParticles", &PlayParticle::PlayAllParticles);
    schema.Operation("StopParticle", &PlayParticle::StopParticle);
    schema.Operation("StopAllParticles", &PlayParticle::StopAllParticles);
}

// `at` checks the index: a negative one, one past the end or an empty list throws instead of
// reading outside the vector.
void PlayParticle::PlayParticles() { particles.at(_currentParticle)->Play(); }

void PlayParticle::PlayAllParticles() {
    for (const Ref<ParticleSystem>& system : particles) system->Play();
}

void PlayParticle::StopParticle() { particles.at(_currentParticle)->Stop(); }

void PlayParticle::StopAllParticles() {
    for (const Ref<ParticleSystem>& system : particles) system->Stop();
}
