/*
 * Compares the particle count with the last frame's and plays the sound on a rise.
 */
#include "game/effects/particle_audio.h"

#include "engine/audio/sound_emitter.h"
#include "engine/render/particle_system.h"

REGISTER_COMPONENT(ParticleAudio);

void ParticleAudio::Describe(Schema<ParticleAudio>& schema) {
    schema.Field("particles", &ParticleAudio::particles).Required();
    schema.Field("sfx", &ParticleAudio::sfx).Required();
}

void ParticleAudio::Update() {
    const int count = particles->ParticleCount();
    // Births that are matched by deaths within a frame show no rise.
    if (count > _lastParticles) sfx->Play();
    _lastParticles = count;
}
