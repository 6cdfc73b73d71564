/*
 * Sets the object's rotation from the player's position on every update.
 */
#include "game/puzzles/scenery/rotate_to_face.h"

#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(RotateToFace);

void RotateToFace::LookAt() {
    const Vec2 offset = LevelEditor::instance->player->bodyPosition() - Position();
    // atan2 gives -90 for a player straight below, so adding 90 leaves the object upright.
    Object().SetRotation(std::atan2(offset.y, offset.x) * kRadToDeg + 90.0f);
}
