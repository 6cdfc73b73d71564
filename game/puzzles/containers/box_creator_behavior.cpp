/*
 * Hands out blocks from a pool, in pool order, until the limit is reached, and from then on reuses
 * the oldest one. CreateObject chooses the block, BringOut places it at the creator and appends it
 * to the list, and SetUp then configures the last in the list. The order of the list thus carries
 * both the age of the blocks and the choice of the next one.
 */
#include "game/puzzles/containers/box_creator_behavior.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/shadow_caster.h"
#include "game/core/framework/objects.h"
#include "game/puzzles/containers/block_spirit.h"
#include "game/puzzles/containers/size_object_animation.h"

REGISTER_COMPONENT(BoxCreatorBehavior);

namespace {

// Each object in the pool has to carry a spirit block, since the link is followed without a check.
BlockSpirit& BlockOf(const Objects& piece) { return *Ref(piece.SpiritBlock()); }

void Empty(const Objects& piece) {
    BlockOf(piece).RemoveAllSpirits();
    BlockOf(piece).ResetObject();
}

}  // namespace

void BoxCreatorBehavior::Describe(Schema<BoxCreatorBehavior>& schema) {
    using Self = BoxCreatorBehavior;
    schema.Extends<ActivatedObject>();
    schema.Field("poolObject", &Self::poolObject);
    schema.Field("objectLimit", &Self::objectLimit);
    schema.Field("originalSize", &Self::originalSize).Required();
    schema.Field("_sizeChangePercentage", &Self::_sizeChangePercentage);
    schema.Field("m_rigidbodyMass", &Self::m_rigidbodyMass);
    schema.Field("duration", &Self::duration);
    schema.Field("waitIn", &Self::waitIn);
    schema.Field("waitOut", &Self::waitOut);
    schema.Status("_objectsList", &Self::_objectsList);
    schema.Operation("CreateObject", &Self::CreateObject);
    schema.Operation("ResetObject", &Self::ResetObject);
}

void BoxCreatorBehavior::DoAction(bool active) {
    ActivatedObject::DoAction(active);
    // Switching off leaves the blocks that are out where they are.
    if (!active) return;
    DoActionOnActivate.Raise(true);
    CreateObject();
}

void BoxCreatorBehavior::CreateObject() {
    // Past this check at least one block can be out, so the list is not empty when its last entry
    // is set up below.
    if (poolObject.empty() || objectLimit < 1) {
        LogError("has no block to hand out");
        return;
    }
    if (std::ssize(_objectsList) >= objectLimit) {
        // A copy of the link, because erasing the entry would leave a reference to it dangling.
        const Ref<Objects> oldest = _objectsList.front();
        _objectsList.erase(_objectsList.begin());
        Empty(*oldest);
        BringOut(oldest);
    } else if (_objectsList.size() < poolObject.size()) {
        // The list shrinks for good only in ResetObject, which empties it, so its length is the
        // index of the first unused block. With a limit of 3 and a pool of 5, entries 0, 1 and 2
        // are used and then take turns.
        BringOut(poolObject[_objectsList.size()]);
    }
    SetUp(*_objectsList.back());
}

void BoxCreatorBehavior::BringOut(Ref<Objects> piece) {
    _objectsList.push_back(piece);
    piece->Object().SetPositionAndRotation(Position(), 0.0f);
    piece->Object().SetActive(true);
}

void BoxCreatorBehavior::SetUp(Objects& piece) const {
    // Runs for reused blocks as well as new ones, so whatever a block's former use left in these
    // settings is overwritten.
    BlockSpirit& block = BlockOf(piece);
    block.FreezeRb(false);
    block.GetRb2D()->SetMass(m_rigidbodyMass);
    block.GetRb2D()->SetGravityScale(piece.gravityMultiplier);
    piece.canBePush = true;
    if (piece.shadowCaster) piece.shadowCaster->castsShadows = piece.shadowCaster->selfShadows = false;

    block.spiritInteractionArea = 2.0f;
    piece.SetScaleX(originalSize.x, /*save=*/true);
    piece.SetScaleY(originalSize.y, /*save=*/true);
    if (block.sizeObjectAnim) block.sizeObjectAnim->SetCenterSpriteSize(originalSize.x, originalSize.y);
    // A block that was taken back while it was big has not shrunk yet.
    block.ReSize();

    block._sizeChangePercentage = _sizeChangePercentage;
    block.durationSize = duration;
    block.waitIn = waitIn;
    block.waitOut = waitOut;
    // Leaves size spirits as the only kind that the block is set to use.
    block.caUseSize = true;
    block.canUseKinematic = block.canUseEnergy = false;
}

void BoxCreatorBehavior::ResetObject() {
    // Goes from the newest to the oldest, emptying each block before it is made inactive. The next
    // block handed out is the first of the pool again.
    for (; !_objectsList.empty(); _objectsList.pop_back()) {
        Empty(*_objectsList.back());
        _objectsList.back()->Object().SetActive(false);
    }
}
