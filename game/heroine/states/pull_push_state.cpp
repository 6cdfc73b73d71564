/*
 * Moves the heroine and a held piece together by writing a velocity to both bodies in each Update.
 * Update first checks the ground and the hold, then adds what her effort gives to what platforms
 * and spirit blocks carry. Effort probes for obstacles, and those probes leave behind
 * m_ExtraWeight and blockSpiritReference, which the speed formula and Carry then use. Exit stops
 * the piece and gives her body back to physics.
 */
#include "game/heroine/states/pull_push_state.h"

#include "engine/audio/sound_emitter.h"
#include "game/core/input/button_action.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"
#include "game/heroine/states/ground_move_state.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/puzzles/containers/block_spirit.h"
#include "game/puzzles/containers/block_spirit_reference.h"

using enum StateAnimation;

namespace {

// A piece of this mass or more gets the heavy animations. It does not enter the speed formula,
// which uses the mass itself.
constexpr float kHeavyMass = 150.0f;
/// The mass that she moves at her full running speed.
constexpr float kStrength = 50.0f;
/// A pulled piece outruns her, and so stays pressed against her.
constexpr float kPullLead = 1.5f;
// Multiplies the speed while a spirit block is against the probed side of the piece.
constexpr float kShovedBlockFactor = 0.2f;
constexpr float kBackProbeWidth = 0.13f;
constexpr float kRestInput = 0.01f;
constexpr float kScrapeSpeed = 0.1f;
constexpr float kLeanSmoothTime = 0.1f;

}  // namespace

void PullPushState::Enter() {
    PlayerController& player = *_controller;
    // The controller must have its pullObject set before this state is entered, since it is used
    // here without a check.
    pullObject = player.pullObject;
    player.onPullPush = true;
    player.rb->SetKinematic(true);
    player.ImpartVelocityToCurrentMoveSpeed(0.0f);

    const Ref<SpiritObject> container = pullObject->spiritObject;
    // A piece that belongs to a container is probed by the container's physical collider if there
    // is one, otherwise by its own.
    _objectCollider = container && container->physicalCollider ? container->physicalCollider : pullObject->coll2D;
    _isLight = pullObject->rb2D->Mass() < kHeavyMass;
    player.Sounds().PlaySFXObjectGrab();
}

void PullPushState::Exit() {
    // KeepsHold ends the state when the piece is null, so this has to work without one.
    if (pullObject) {
        pullObject->rb2D->SetVelocity(Vec2(0.0f));
        if (pullObject->sfx_SOUND) pullObject->sfx_SOUND->Stop();
    }
    PlayerController& player = *_controller;
    player.onPullPush = false;
    player.pullObject = nullptr;
    player.rb->SetKinematic(false);
    player.StandUnderBody();
}

void PullPushState::Update() {
    PlayerController& player = *_controller;
    player.UpdateGroundDetectionAndGravity(false);
    // Unlike walking, holding a piece has no grace time: the first probe without ground makes her
    // let go and fall.
    if (!player.isGrounded) {
        player.GoTo<FallingState>();
        return;
    }
    if (!KeepsHold()) {
        player.GoTo<GroundMoveState>();
        return;
    }
    // A kinematic piece keeps the hold, but nothing is driven, scraped or leaned in that frame.
    if (pullObject->rb2D->IsKinematic()) return;

    const float input = player._moveAxis.x;
    // Comes before the new velocity is written, so the sound follows the speed that the piece
    // still has and not the one asked for.
    Scrape(input);
    player.rb->SetMaterial(player.noFriction);
    Vec2 velocity = Effort(input);
    // Must follow Effort, whose probes find the spirit block that Carry reads and clears.
    velocity += Carry();
    pullObject->rb2D->SetVelocity(velocity * (IsPulling(input) ? kPullLead : 1.0f));
    player.rb->SetVelocity(velocity);
    LeanBack();
}

bool PullPushState::KeepsHold() const {
    const PlayerController& player = *_controller;
    if (!pullObject || !player.CanPullPushObject(_objectCollider.Get())) return false;
    if (pullObject->spiritObject && pullObject->spiritObject->IsBeingAbsorbed()) return false;
    // The hold lasts until the interaction button is released.
    return player.interactionAction->currentState() != InputState::RELEASED;
}

/// The velocity that her own work gives them both. It picks her animation too.
Vec2 PullPushState::Effort(float input) {
    PlayerController& player = *_controller;
    const bool pulling = IsPulling(input);
    bool free = !ObjectColliderCheck(input);
    if (pulling) {
        free = !PlayerColliderCheck(input) && CheckIfThereAreGroundBack();
        // The result is dropped on purpose of the call's side effects: it sets the weight and the
        // spirit block again, this time for the far side of the piece.
        ObjectColliderCheck(-input);
    } else {
        free = free && !PlayerColliderCheckWhenPushh();
    }

    // Blocked or barely pushed, she adds no speed of her own, but Update still adds the carry, so
    // a moving platform takes both along.
    if (!free || std::abs(input) <= kRestInput || std::abs(input) < player.xAxisToWWalk) {
        player.Request(PUSH_IDLE);
        return Vec2(0.0f);
    }
    const StateAnimation light = pulling ? PULL_LIGHT : PUSH_LIGHT;
    const StateAnimation heavy = pulling ? PULL_HEAVY : PUSH_HEAVY;
    player.animator->SetState(_isLight ? light : heavy, std::abs(input));

    const float load = pullObject->rb2D->Mass() * pullObject->MassVelocityOffset;
    // With a mass of 100, an offset of 1 and full input she moves at 50 / 100, half her running
    // speed. A spirit block in the way cuts that to a tenth.
    return kRight * input * player.GetHorizontalMoveSpeed() * m_ExtraWeight * kStrength / load;
}

/// What the platform under her, and a spirit block that comes at them, add.
Vec2 PullPushState::Carry() {
    const PlayerController& player = *_controller;
    Vec2 carry = player.PlatformCarry();
    // Taking the reference out leaves it null, so a block counts only in the frame whose probes
    // found it.
    if (const Ref<BlockSpiritReference> reference = std::exchange(blockSpiritReference, nullptr)) {
        const RigidBody* block = reference->BlockSpirit->Object().GetInParents<RigidBody>();
        const float speed = block ? block->Velocity().x : 0.0f;
        // Only a block that comes towards her counts. With her at 2 and the block at 5, a speed of
        // -1 gives -1 * -3 = 3 and is added; a speed of 1 is not.
        if (speed * (player.Position().x - reference->Position().x) > 0.0f) carry.x += speed;
    }
    return carry;
}

void PullPushState::Scrape(float input) const {
    const Ref<SoundEmitter> sound = pullObject->sfx_SOUND;
    if (!sound) return;
    if (std::abs(input) < kRestInput || std::abs(pullObject->rb2D->Velocity().x) <= kScrapeSpeed) {
        sound->Stop();
    } else {
        sound->PlayIfSilent();
    }
}

/// Her capsule touches the piece, so her figure is drawn back to make room for her arms.
void PullPushState::LeanBack() {
    const PlayerController& player = *_controller;
    float room = 1.0f;
    if (player.Shows({PUSH_IDLE})) room = 1.25f;
    if (player.Shows({PUSH_HEAVY, PUSH_LIGHT})) room = 1.5f;

    SceneObject& skeleton = player.animator->Object();
    Vec2 offset = skeleton.LocalPosition();
    // The target is on the side away from the piece: with the piece on her right and a push
    // showing, local x eases towards -1.5. Smoothing hides the jump when the animation changes.
    offset.x = SmoothDamp(offset.x, -SideOfPiece() * room, _refVelocityPullPush, kLeanSmoothTime, Time::Delta());
    skeleton.SetLocalPosition(offset);
}

float PullPushState::SideOfPiece() const { return Sign(pullObject->Position().x - _controller->Position().x); }

// Opposite signs mean a pull: an input of -0.5 with the piece on her right gives -0.5. No input is
// not a pull.
bool PullPushState::IsPulling(float input) const { return input * SideOfPiece() < 0.0f; }

bool PullPushState::PlayerColliderCheck(float input) const {
    const PlayerController& player = *_controller;
    const Vec2 size = player.Bounds().Size();
    // The centre lies a full body width and 0.13 to the side of the input. For a body 1 wide that
    // is 1.13, well outside her own half width of 0.5.
    const Vec2 center = player.Position() + Vec2(Sign(input) * (size.x + kBackProbeWidth), 0.025f * size.y);
    return player.FindObstacle(center, {kBackProbeWidth, 0.95f * size.y}, *pullObject) != nullptr;
}

bool PullPushState::PlayerColliderCheckWhenPushh() const {
    const PlayerController& player = *_controller;
    const Rect body = player.Bounds();
    // The box is smaller than her body and raised a little, so that the floor under her feet is
    // not taken for something pressing into her.
    const Vec2 center = body.Center() + kUp * 0.04f * body.Size().y;
    return Physics::OverlapBox(center, body.Size() * Vec2(0.8f, 0.92f), 0.0f,
                               ContactFilter::Solids(player.blockPullPush));
}

bool PullPushState::CheckIfThereAreGroundBack() const {
    const PlayerController& player = *_controller;
    const Vec2 extents = player.Bounds().Extents();
    // The ray goes down one body width behind her and reaches 0.065 below her feet, so she stops
    // pulling before she backs over an edge.
    const Vec2 behind = -player.GetForwardVector() * 2.0f * extents.x;
    return static_cast<bool>(player.Raycast(behind, -player.Object().Up(), extents.y + 0.065f, player.whatIsGround));
}

bool PullPushState::ObjectColliderCheck(float input) {
    if (!_objectCollider) return false;
    // Reset first, so a block found by an earlier probe does not go on slowing the piece.
    m_ExtraWeight = 1.0f;
    // Without input the far side of the piece is probed, as if she were about to push.
    const float side = input == 0.0f ? SideOfPiece() : Sign(input);
    const Vec2 extents = _objectCollider->Bounds().Extents();
    const Vec2 face = pullObject->Position() + kRight * side * extents.x;
    const Collider* obstacle = _controller->FindObstacle(face, {0.1f, 0.95f * extents.y}, *pullObject);
    if (!obstacle) return false;

    BlockSpiritReference* reference = obstacle->Get<BlockSpiritReference>();
    if (!reference) return true;
    blockSpiritReference = reference;
    m_ExtraWeight = kShovedBlockFactor;
    // The weight and the reference are set for a big block too. It stops her effort, but its own
    // motion still reaches Carry.
    return reference->BlockSpirit->isThisBig;
}
