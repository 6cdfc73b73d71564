/*
 * Moves all listed objects to one target position at once, depth included. They end up on the same
 * spot, whatever their spacing was before.
 */
#include "game/puzzles/scenery/move_to_position.h"

REGISTER_COMPONENT(MoveToPosition);

void MoveToPosition::Describe(Schema<MoveToPosition>& schema) {
    schema.Field("_finalPostion", &MoveToPosition::_finalPostion).Required();
    schema.Field("_objects", &MoveToPosition::_objects);
    schema.Operation("MoveTo", &MoveToPosition::MoveTo);
}

void MoveToPosition::MoveTo() {
    for (const Ref<SceneObject>& object : _objects) object->SetPosition3(_finalPostion->Position3());
}
