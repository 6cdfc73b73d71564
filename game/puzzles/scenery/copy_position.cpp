/*
 * Copies the target's position, depth included, whenever UpdateScript is called. Nothing here
 * calls it, and `enable` can mute it.
 */
#include "game/puzzles/scenery/copy_position.h"

REGISTER_COMPONENT(CopyPosition);

void CopyPosition::Describe(Schema<CopyPosition>& schema) {
    schema.Field("target", &CopyPosition::target).Required();
    schema.Field("enable", &CopyPosition::enable);
    schema.Operation("UpdateScript", &CopyPosition::UpdateScript);
}

void CopyPosition::UpdateScript() {
    if (enable) Object().SetPosition3(target->Position3());
}
