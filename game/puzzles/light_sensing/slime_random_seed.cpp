/*
 * Writes a random number between 0 and 200 to the renderer's "_seed" at every enabling.
 */
#include "game/puzzles/light_sensing/slime_random_seed.h"

#include "engine/render/renderer.h"

REGISTER_COMPONENT(SlimeRandomSeed);

namespace {

constexpr float kLargestSeed = 200.0f;

}  // namespace

void SlimeRandomSeed::OnEnable() { Ref(Get<Renderer>())->values.SetFloat("_seed", Random::Range(0.0f, kLargestSeed)); }
