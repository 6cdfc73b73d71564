/*
 * Rests, then eases the shader's seed to a new random value over one second, without end.
 */
#include "game/puzzles/scenery/random_seed_sprite.h"

#include "engine/render/renderer.h"

REGISTER_COMPONENT(RandomSeedSprite);

void RandomSeedSprite::Describe(Schema<RandomSeedSprite>& schema) {
    schema.Field("mesh", &RandomSeedSprite::mesh).Required();
    schema.Field("secondsToRandomm", &RandomSeedSprite::secondsToRandomm);
}

Routine RandomSeedSprite::RandomSeed() {
    while (true) {
        co_await Seconds(secondsToRandomm);
        // Starting from the value in use keeps the picture from jumping when a change begins.
        const float from = mesh->GetFloat("_Seed");
        const float to = Random::Unit();
        co_await Over(1.0f, [&](float t) { mesh->values.SetFloat("_Seed", Lerp(from, to, t)); });
    }
}
