/*
 * Turns the interact button into talking, taking hold and letting go. A press looks for a
 * dialogue, a hold picks up, pushes or grips whatever her hands reach, and a release undoes it.
 * pullObject is the piece she has taken, _HoldingObject the one she carries and __interactObject
 * the lever she works; many methods here test them to keep two actions from overlapping.
 * Interact() then moves a lever along step by step, and HoldingObject() keeps a load in her hands.
 */
#include "engine/animation/bone_follower.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/core/input/button_action.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/pull_push_state.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/puzzles/activation/lever_behavior.h"
#include "game/puzzles/containers/spirit_object.h"

using enum StateAnimation;

namespace {

// How far past her side she reaches for each kind of thing.
constexpr float kPushReach = 0.1f;
constexpr float kTalkReach = 0.3f;
constexpr float kHandleReach = 0.5f;
/// The search for a lever or a battery starts this far behind her middle.
constexpr float kHandleLeeway = 0.2f;
/// A piece that falls at this speed slips from her hands.
constexpr float kSlipSpeed = 0.25f;
constexpr float kStandPointTolerance = 0.03f;
constexpr int kCarriedSortingOrder = 2;

bool IsLever(const Ref<Objects>& piece) { return piece && piece->objectType == ObjectType::LEVER; }

bool IsBeingDrained(const Objects& piece) { return piece.spiritObject && piece.spiritObject->IsBeingAbsorbed(); }

/// The level piece that a collider stands for: its own, or its parent's.
Objects* PieceOf(const Collider& collider) {
    if (Objects* own = collider.Get<Objects>()) return own;
    const SceneObject* parent = collider.Object().Parent();
    return parent ? parent->Get<Objects>() : nullptr;
}

}  // namespace

void PlayerController::OnInteractInput(const ButtonEventData& data) {
    // In a conversation her buttons only turn the pages.
    if (data.currentState != InputState::RELEASED && LevelEditor::instance->GetBlockPlayer()) return;
    switch (data.currentState) {
        case InputState::PRESSED: return Talk();
        case InputState::HOLD: return TakeHold();
        // Gets past the block above, so what she held when a conversation began can still be let
        // go.
        case InputState::RELEASED: return LetGo();
    }
}

void PlayerController::Talk() {
    const Vec2 extents = Bounds().Extents();
    const Vec2 knees = kDown * 0.5f * extents.y;
    RaycastHit hit = Raycast(knees, GetForwardVector(), extents.x + kPushReach, pullPushGround);
    // Tried only if nothing solid was hit, so a crate right in front of her hides a speaker behind
    // it.
    if (!hit) hit = Raycast(knees, GetForwardVector(), extents.x + kTalkReach, interactLayer);
    if (hit && hit.collider->HasTag(tags::Dialogue)) LevelEditor::instance->GoToDialogue(&hit.collider->Object());
}

Physics::Hits PlayerController::ProbeHands(Physics::Hits buffer) const {
    const Vec2 extents = Bounds().Extents();
    const Vec2 knees = Bounds().Center() + kDown * 0.5f * extents.y;
    const Vec2 forward = GetForwardVector();
    const Physics::Hits hits = RaycastNotAlloc(knees, forward, buffer, extents.x + kPushReach, pullPushGround);
    if (!hits.empty()) return hits;
    return RaycastNotAlloc(knees - forward * kHandleLeeway, forward, buffer, extents.x + kHandleReach, interactLayer);
}

// Facing right with her middle at x 5, a piece spanning 3 to 4 is behind her. One spanning 4 to 6
// surrounds her middle and is refused too, unless it is holdable.
bool PlayerController::IsBeforeHer(const Objects& piece, const Collider& touched) const {
    const float middle = Bounds().Center().x;
    const Rect span = touched.Bounds();
    const bool inside = !piece.HasTag(tags::Holdable) && span.min.x < middle && middle < span.max.x;
    const bool behind = _flipX ? middle < span.min.x : middle > span.max.x;
    return !inside && !behind;
}

void PlayerController::TakeHold() {
    if (_HoldingObject || pullObject || LevelEditor::instance->inDialogue) return;

    RaycastHit buffer[3];
    const Physics::Hits hits = ProbeHands(buffer);
    // Comes before the ground test, so a lever out of reach is dropped even while she is in the
    // air.
    if (hits.empty() && IsLever(__interactObject)) EndInteraction();
    if (!isGrounded) return;

    for (const RaycastHit& hit : hits) {
        Objects* piece = PieceOf(*hit.collider);
        if (!piece) continue;
        const bool movable =
            piece->HasTag(tags::Object) || piece->HasTag(tags::JumpThru) || piece->HasTag(tags::Holdable);
        if (movable ? TakeMovable(*piece, *hit.collider) : TakeLever(*hit.collider)) return;
    }
}

/// True if the search ends here.
bool PlayerController::TakeMovable(Objects& piece, const Collider& touched) {
    if (!IsBeforeHer(piece, touched)) return true;
    // Something taken by an earlier hit, or a body that cannot move, is passed over and the next
    // hit gets its turn.
    if (pullObject || _HoldingObject || !piece.rb2D || !piece.rb2D->IsDynamic()) return false;

    // Set before the tests below, because CanPullPushObject() reads the falling speed through it.
    pullObject = &piece;
    if (IsBeingDrained(piece)) return false;
    if (piece.spiritObject && piece.spiritObject->IsHoldable()) {
        Sounds().PlaySFXLift();
        DoAnimationImmediatly(OBJECT_PICKUP);
        _HoldingObject = &piece;
        piece.rb2D->SetVelocity(Vec2(0.0f));
        return false;
    }

    if (piece.canBePush && !piece.isThisBig() && CanPullPushObject(&touched)) {
        animator->StopWaitAnimation();
        GoTo<PullPushState>();
    } else {
        // Left set, it would make TakeHold() return at its first line until the button is
        // released.
        pullObject = nullptr;
    }
    return true;
}

/// True if the search ends here.
bool PlayerController::TakeLever(const Collider& touched) {
    const Ref<Objects> piece = touched.Get<Objects>();
    // A lever already gripped is kept, so holding the button does not swap it for another.
    if (__interactObject || !IsLever(piece) || piece->lever->blockinteract) return false;
    __interactObject = piece;
    onInteract = true;
    return true;
}

// The sound needs pullObject and the branches need onInteract and __interactObject, so each is
// cleared only after its last use.
void PlayerController::LetGo() {
    if ((onPullPush || onInteract) && pullObject) {
        if (pullObject->sfx_SOUND) pullObject->sfx_SOUND->Stop();
        Sounds().PlaySFXObjectRelease();
    }
    pullObject = nullptr;

    if (IsLever(__interactObject)) {
        __interactObject->lever->AnimLever();
        rb->SetVelocity(Vec2(0.0f));
    } else if (onInteract || _HoldingObject) {
        onPullPush = false;
        rb->SetKinematic(false);
        rb->SetVelocity(Vec2(0.0f));
        StandUnderBody();
    }
    if (_HoldingObject) RealeseHoldableObject();
    EndInteraction();
}

void PlayerController::EndInteraction() {
    onInteract = false;
    __interactObject = nullptr;
}

// Moves her object under the body bone and takes the sideways offset out of the skeleton, so the
// two line up again without her seeming to jump. Her height stays as it is.
void PlayerController::StandUnderBody() {
    PlaceAt({bodyPosition().x, Position().y});
    SceneObject& skeleton = animator->Object();
    skeleton.SetLocalPosition({0.0f, skeleton.LocalPosition().y});
}

bool PlayerController::CanPullPushObject(const Collider* collider) const {
    if (!collider || (pullObject && pullObject->rb2D->Velocity().y <= -kSlipSpeed)) return false;
    // A box is as good on its side or on its head.
    const float tilt = std::abs(Repeat(collider->Object().Rotation() + 45.0f, 90.0f) - 45.0f);
    // The tilt is the distance to the nearest quarter turn, from 0 to 45: a rotation of 100 gives
    // 10, and so does 80.
    return tilt <= PullPushObjectRotationLimit;
}

// Returns the first blocking collider that is not part of the moved piece, or null if the way is
// free.
const Collider* PlayerController::FindObstacle(Vec2 center, Vec2 size, const Objects& moved) const {
    Collider* buffer[4];
    for (const Collider* found :
         Physics::OverlapBoxAll(center, size, 0.0f, ContactFilter::Solids(blockPullPush), buffer)) {
        if (!found->Object().IsInside(moved.Object())) return found;
    }
    return nullptr;
}

bool PlayerController::IsClimbingOrPushing() const {
    return onRope || onGrabongLedge || goingUpLedge || onLadder || onPullPush;
}

void PlayerController::Interact() {
    if (!onInteract || _HoldingObject || IsClimbingOrPushing() || !IsLever(__interactObject)) return;

    // She works a lever from its left side: centre at 5.0 and a width of 0.6 put her at 4.4.
    const float standPoint = __interactObject->spriteRenderer->Bounds().Center().x - Bounds().Size().x;
    const float toGo = standPoint - Position().x;
    if (std::abs(toGo) > kStandPointTolerance) {
        WalkToLever(toGo);
        return;
    }
    StopXVelocity();
    if (_flipX) {
        // She cannot turn out of the end of a jog, and nothing else ends it while she is at a lever.
        if (Shows({JOGGING_END})) Request(IDLE);
        // Only asks for the turn. The pull begins on a later call, once _flipX shows her facing
        // right.
        FlipX(false);
    } else {
        PullLever(*__interactObject->lever);
    }
}

void PlayerController::WalkToLever(float toGo) {
    // Slows down as she gets near, but not below 0.3 of her speed, so she does not creep: 3 away
    // gives full speed, 0.6 away gives 0.6 and 0.1 away gives 0.3.
    rb->SetVelocity({Sign(toGo) * Clamp(std::abs(toGo), 0.3f, 1.0f) * movementSpeed, 0.0f});
    FlipX(toGo < 0.0f);
    if (!Shows({WALK, FLIP_TO_RIGHT, FLIP_TO_LEFT})) animator->StopWaitAnimation();
    Request(WALK);
}

void PlayerController::PullLever(LeverBehavior& lever) {
    SetMoveAxis(Vec2(0.0f));
    ImpartVelocityToCurrentMoveSpeed(0.0f);
    if (!Shows({LEVER_HORIZONTAL_PULLING})) {
        DoAnimationImmediatly(LEVER_HORIZONTAL_PULLING);
        // Noted only as the pull begins, so the direction holds even if the lever's activated flag
        // changes on the way.
        _initialActiveLever = lever.activated;
    }
    if (lever.blockinteract) {
        EndInteraction();
        rb->SetVelocity(Vec2(0.0f));
        return;
    }

    // With an animTime of 2 seconds, a frame of 0.02 moves the lever by 0.01: down from 1 if it
    // began activated, up from 0 if not.
    const float step = Progress(Time::Delta(), lever.animTime);
    const float position = Clamp01(lever.value + (_initialActiveLever ? -step : step));
    lever.SetLever(position);
    // On the way up the pose trails the lever by 0.01, so a lever at 1 shows the pose at 0.99.
    animator->SetAnimationTime(_initialActiveLever ? position : position - 0.01f);
}

void PlayerController::HoldingObject() {
    if (!_HoldingObject || IsTakenOver()) return;
    // The flag is tested because a release already under way would be restarted, and its wait with
    // it.
    if (IsBeingDrained(*_HoldingObject) && !blockHoldingUpdate) RealeseHoldableObject();
    // Set before the return below, so ladders stay out of bounds during the release too.
    ladderGrabBlocked = true;
    if (blockHoldingUpdate) return;

    Objects& load = *_HoldingObject;
    load.Object().SetLayer(Layers::Find(layers::Interact));
    load.spriteRenderer->sortingLayer = SortingLayer::Named("Player");
    load.spriteRenderer->sortingOrder = kCarriedSortingOrder;
    // As a trigger and a kinematic body, the load neither bumps into things nor falls while it
    // follows the bone.
    load.coll2D->SetTrigger(true);
    load.rb2D->SetKinematic(true);
    load.Object().SetPosition(objectHoldBoneFollower->Position());
}

bool PlayerController::HoldObjectColliderCheck(Vec2 input) const {
    if (!_HoldingObject) return false;
    const Rect load = _HoldingObject->coll2D->Bounds();
    const Vec2 extents = load.Extents();
    const Vec2 face = load.Center() + kRight * Sign(input.x) * extents.x;
    // The box is centred on the load's leading side: with a half width of 0.5 it is 0.6 wide and
    // looks 0.3 ahead.
    return FindObstacle(face, {extents.x + 0.1f, 0.95f * extents.y}, *_HoldingObject) != nullptr;
}

void PlayerController::RealeseHoldableObject() { Restart(_holdableResetCoroutineVariable, HoldableResetCoroutine()); }

// Lets go in two steps. The load gets its weight and collisions back at once, but _HoldingObject
// stays set through the wait, which keeps TakeHold() from grabbing anything new. Only then does it
// return to its own drawing order.
Routine PlayerController::HoldableResetCoroutine() {
    blockHoldingUpdate = true;
    if (_HoldingObject) {
        _HoldingObject->rb2D->SetKinematic(false);
        _HoldingObject->coll2D->SetTrigger(false);
    }
    co_await Seconds(_waitToHoldableReset);

    // Clears the member while keeping the load for the lines below. It may be null, and then only
    // the flags are reset.
    if (const Ref<Objects> load = std::exchange(_HoldingObject, nullptr)) {
        load->spriteRenderer->sortingLayer =
            load->layerName.empty() ? SortingLayer() : SortingLayer::Named(load->layerName);
        load->spriteRenderer->sortingOrder = load->sortingOrder;
    }
    blockHoldingUpdate = ladderGrabBlocked = false;
}
