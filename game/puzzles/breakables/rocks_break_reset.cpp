/*
 * Records the local pose of an object and its descendants at the start, and can then show them or
 * put them back and hide them.
 */
#include "game/puzzles/breakables/rocks_break_reset.h"

REGISTER_COMPONENT(RocksBreakReset);

void RocksBreakReset::Describe(Schema<RocksBreakReset>& schema) {
    schema.Operation("Spawn", &RocksBreakReset::Spawn);
    schema.Operation("ResetPosition", &RocksBreakReset::ResetPosition);
}

void RocksBreakReset::Start() {
    Collect(Object());
    // Collect has to run first, since this walks the list it fills.
    ResetPosition();
}

void RocksBreakReset::Collect(SceneObject& object) {
    pieces.push_back({&object, object.LocalPosition3(), object.LocalRotation()});
    for (SceneObject* child : object.Children()) Collect(*child);
}

void RocksBreakReset::Spawn() {
    for (const Piece& piece : pieces) piece.object->SetActive(true);
}

void RocksBreakReset::ResetPosition() {
    for (const auto& [object, position, rotation] : pieces) {
        // Collect lists this object too; skipping its name keeps it active, as hiding it would
        // hide everything below.
        if (object->Name() == Name()) continue;
        object->SetLocal(position, rotation, object->LocalScale3());
        object->SetActive(false);
    }
}
