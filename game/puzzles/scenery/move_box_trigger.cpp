/*
 * Adds up the time a body spends moving, then raises its event and disables itself so that it
 * cannot fire again.
 */
#include "game/puzzles/scenery/move_box_trigger.h"

#include "engine/physics/rigid_body.h"

REGISTER_COMPONENT(MoveBoxTrigger);

namespace {

constexpr float kMovingSpeed = 0.05f;

}  // namespace

void MoveBoxTrigger::Describe(Schema<MoveBoxTrigger>& schema) {
    schema.Field("rb2D", &MoveBoxTrigger::rb2D).Required();
    schema.Field("timeToDoAction", &MoveBoxTrigger::timeToDoAction);
    schema.Field("DoAction", &MoveBoxTrigger::DoAction);
}

void MoveBoxTrigger::Update() {
    // Rests do not reset the sum: 1 second of movement, a pause and 1.5 seconds more make 2.5.
    if (Length(rb2D->Velocity()) >= kMovingSpeed) _time += Time::Delta();
    if (_time <= timeToDoAction) return;
    DoAction.Raise(true);
    SetEnabled(false);
}
