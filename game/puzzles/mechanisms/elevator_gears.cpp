/*
 * Writes one "_Speed" to the sprites of the big gears and another to those of the small ones; the
 * opposite signs that TurnOn passes make the two kinds turn opposite ways.
 */
#include "game/puzzles/mechanisms/elevator_gears.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ElevatorGears);

void ElevatorGears::Describe(Schema<ElevatorGears>& schema) {
    schema.Field("bigGears", &ElevatorGears::bigGears);
    schema.Field("smallGears", &ElevatorGears::smallGears);
    schema.Operation("TurnOn", &ElevatorGears::TurnOn);
    schema.Operation("TurnOff", &ElevatorGears::TurnOff);
}

void ElevatorGears::SetSpeeds(float big, float small) {
    for (const Ref<SpriteRenderer>& gear : bigGears) gear->values.SetFloat("_Speed", big);
    for (const Ref<SpriteRenderer>& gear : smallGears) gear->values.SetFloat("_Speed", small);
}
