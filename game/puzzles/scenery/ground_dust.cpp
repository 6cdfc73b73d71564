/*
 * Plays dust, with a sound if there is one, at random intervals while enabled. Enabling starts
 * with a wait and not with a puff, and each puff books the next.
 */
#include "game/puzzles/scenery/ground_dust.h"

#include "engine/audio/sound_emitter.h"
#include "engine/render/particle_system.h"

REGISTER_COMPONENT(GroundDust);

void GroundDust::Describe(Schema<GroundDust>& schema) {
    schema.Field("randomTime", &GroundDust::randomTime);
    schema.Field("particles", &GroundDust::particles);
    schema.Field("sfx", &GroundDust::sfx);
    schema.Field("enableObject", &GroundDust::enableObject);
    schema.Operation("RandomSpawn", &GroundDust::RandomSpawn);
}

void GroundDust::OnEnable() {
    // RandomSpawn relies on this reference, so a particle system must be either assigned or on
    // this object.
    if (!particles) particles = Get<ParticleSystem>();
    AwaitPuff();
}

void GroundDust::AwaitPuff() { CallAfter(Random::Range(randomTime.x, randomTime.y), "RandomSpawn"); }

void GroundDust::RandomSpawn() {
    particles->Play();
    if (sfx) sfx->Play();
    AwaitPuff();
}
