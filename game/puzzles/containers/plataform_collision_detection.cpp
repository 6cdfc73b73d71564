/*
 * Sets the block's `CollisionDetect` when contact with a collider of the chosen tag begins and
 * clears it when such contact ends; contacts with other tags leave the flag alone.
 */
#include "game/puzzles/containers/plataform_collision_detection.h"

#include "engine/physics/collider.h"
#include "game/puzzles/containers/block_spirit.h"

REGISTER_COMPONENT(PlataformCollisionDetection);

void PlataformCollisionDetection::Describe(Schema<PlataformCollisionDetection>& schema) {
    schema.Field("_blockSpirit", &PlataformCollisionDetection::_blockSpirit).Required();
    schema.Field("_tag", &PlataformCollisionDetection::_tag).Required();
}

void PlataformCollisionDetection::Report(const Collision& collision, bool touching) {
    if (collision.collider.HasTag(_tag)) _blockSpirit->CollisionDetect = touching;
}
