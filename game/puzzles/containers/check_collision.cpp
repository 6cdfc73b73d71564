/*
 * Reports spirit objects that enter or leave a trigger zone, passing the object along with the
 * event.
 */
#include "game/puzzles/containers/check_collision.h"

#include "engine/physics/collider.h"
#include "game/core/framework/tags.h"
#include "game/puzzles/containers/block_spirit.h"

REGISTER_COMPONENT(CheckCollision);

void CheckCollision::OnLoaded() { cc = Get<BoxCollider>(); }

void CheckCollision::OnTriggerEnter(Collider& other) {
    if (!other.Object().IsOnLayer(layers::SpiritObject)) return;
    // The layer alone does not prove that there is a block, so the result is tested before its
    // contents are asked for.
    const BlockSpirit* block = other.Get<BlockSpirit>();
    if (block && block->AreThereKinecteSpirit()) OnZoneEnter.Raise(&other.Object());
}

void CheckCollision::OnTriggerExit(Collider& other) {
    // Only the layer counts here, so a block that lost its kinetic spirit inside still reports its
    // exit.
    if (other.Object().IsOnLayer(layers::SpiritObject)) OnZoneExit.Raise(&other.Object());
}
