/*
 * Each call of SpawnEffect only books the next one after a random delay, so the beat keeps itself
 * going.
 */
#include "game/puzzles/scenery/bg_synapse.h"

REGISTER_COMPONENT(BGSynapse);

void BGSynapse::Describe(Schema<BGSynapse>& schema) {
    schema.Field("randomRange", &BGSynapse::randomRange);
    schema.Operation("SpawnEffect", &BGSynapse::SpawnEffect);
}

void BGSynapse::SpawnEffect() { CallAfter(Random::Range(randomRange.x, randomRange.y), "SpawnEffect"); }
