/*
 * Switches a particle system between blowing and calm by changing its emission rate. The calls
 * form a loop in which each books the next: AwaitGust, SpawnDust, ResetToZero and back to
 * AwaitGust.
 */
#include "game/puzzles/scenery/dune_wind_random.h"

#include "engine/render/particle_system.h"

REGISTER_COMPONENT(DuneWindRandom);

namespace {

constexpr float kGustTime = 3.0f;

}  // namespace

void DuneWindRandom::Describe(Schema<DuneWindRandom>& schema) {
    schema.Field("RandomRange", &DuneWindRandom::RandomRange);
    schema.Field("particleRate", &DuneWindRandom::particleRate);
    schema.Operation("SpawnDust", &DuneWindRandom::SpawnDust);
    schema.Operation("ResetToZero", &DuneWindRandom::ResetToZero);
}

void DuneWindRandom::OnLoaded() {
    part = Get<ParticleSystem>();
    Require(part != nullptr, "needs a ParticleSystem beside it");
}

void DuneWindRandom::AwaitGust() { CallAfter(Random::Range(RandomRange.x, RandomRange.y), "SpawnDust"); }

void DuneWindRandom::SpawnDust() {
    part->emissionRate = particleRate;
    CallAfter(kGustTime, "ResetToZero");
}

void DuneWindRandom::ResetToZero() {
    part->emissionRate = 0.0f;
    // The wait is counted from the end of a gust, so a draw of 5 seconds puts 8 between the starts
    // of two gusts.
    AwaitGust();
}
