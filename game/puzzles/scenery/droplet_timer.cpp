/*
 * Plays a particle system at start and then at random intervals. Each Spawn books the next by its
 * registered name, so one call is pending at a time.
 */
#include "game/puzzles/scenery/droplet_timer.h"

#include "engine/render/particle_system.h"

REGISTER_COMPONENT(DropletTimer);

void DropletTimer::Describe(Schema<DropletTimer>& schema) {
    schema.Field("minMaxRandom", &DropletTimer::minMaxRandom);
    schema.Operation("Spawn", &DropletTimer::Spawn);
}

void DropletTimer::OnLoaded() {
    part = Get<ParticleSystem>();
    Require(part != nullptr, "needs a ParticleSystem beside it");
}

void DropletTimer::Spawn() {
    part->Play();
    CallAfter(Random::Range(minMaxRandom.x, minMaxRandom.y), "Spawn");
}
