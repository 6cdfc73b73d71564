#include "engine/animation/bone_follower.h"
#include "game/core/framework/tags.h"
#include "game/heroine/ladder.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"
#include "game/heroine/states/ground_move_state.h"
#include "game/heroine/states/ledge_state.h"
#include "game/heroine/vessa_animation_controller.h"

using enum StateAnimation;

namespace {

/// The room that must be free above the hang point.
constexpr float kClearanceRadius = 0.25f;
/// How far her middle hangs under the ledge's top, in half heights.
constexpr float kHangDepth = 1.2f;

}  // namespace

bool PlayerController::UpdateLedgeRopeAndLadderCheck() {
    ladder = nullptr;
    if (!DetectLedgeUp() && !DetectLedgeDown()) return false;
    return !edgeCollider || SecondLedgeCheck();
}

float PlayerController::GetForwardXExtent() const { return _flipX ? Bounds().min.x : Bounds().max.x; }

bool PlayerController::DetectLedgeUp() { return Probe(1.25f, _edgeCheckUpRadius, grabLayer); }

bool PlayerController::DetectLedgeDown() { return Probe(1.0f, _edgeCheckDownRadius, grabLayer); }

/// A circle at her front side, `height` half heights above her middle.
bool PlayerController::Probe(float height, float radius, LayerMask mask) {
    const Vec2 center{GetForwardXExtent(), Position().y + height * Bounds().Extents().y};
    const RaycastHit hit = Physics::CircleCast(center, radius, Vec2(0.0f), 0.0f, mask);
    if (hit) ProcessCollisionData(hit);
    return static_cast<bool>(hit);
}

void PlayerController::ProcessCollisionData(const RaycastHit& hit) {
    const SceneObject& found = hit.collider->Object();
    edgeCollider = nullptr;
    // Or a later find of something else would take her to a rope that she only walked past.
    _ropeHitData = {};
    if (found.IsOnLayer(layers::Ladder)) {
        if (!ladderGrabBlocked) ladder = found.Get<Ladder>();
    } else if (found.IsOnLayer(layers::Rope)) {
        NoteRope(hit);
    } else if (!found.HasTag(tags::Slider)) {
        edgeCollider = hit.collider;
    }
}

bool PlayerController::SecondLedgeCheck() {
    if (!edgeCollider) return false;
    const Rect ledge = edgeCollider->Bounds();
    const float halfWidth = Bounds().Extents().x;
    __finalPosition = {Position().x < ledge.Center().x ? ledge.min.x - halfWidth : ledge.max.x + halfWidth,
                       ledge.max.y};

    Collider* buffer[4];
    const Vec2 above = __finalPosition + kUp * kClearanceRadius;
    for (const Collider* found :
         Physics::OverlapCircleAll(above, kClearanceRadius, ContactFilter::Solids(whatIsGround), buffer)) {
        if (edgeCollider != found) return false;
    }
    return std::abs(__finalPosition.y - Position().y) <= ledgeDistanceThreshold;
}

void PlayerController::GrabLedge() {
    if (ledgeGrabBlocked || isGrounded || _HoldingObject) return;
    onGrabongLedge = true;
    PlaceAt({__finalPosition.x, Position().y});

    const Rect ledge = edgeCollider->Bounds();
    offsetEdgePosition = ledge.Center() - __finalPosition;
    initialSizeColliderEdge = ledge.Size();

    ChangeGroundType(*edgeCollider);
    Sounds().ChnageVessaSurface(onThisGround);
    Request(EDGE_HOLD_TRASITION);
    Sounds().PlaySFXEdgeGrab();
    GoTo<LedgeState>();
}

bool PlayerController::FollowLedge() {
    if (!edgeCollider || !edgeCollider->IsLive()) return false;
    const Rect ledge = edgeCollider->Bounds();
    const Vec2 growth = ledge.Size() / initialSizeColliderEdge;
    const Vec2 grip{(growth.x - 1.0f) * 0.15f * GetForwardVector().x, -kHangDepth * Bounds().Extents().y};
    PlaceAt(ledge.Center() - growth * offsetEdgePosition + grip);
    return true;
}

void PlayerController::PlaceAt(Vec2 position) { Object().SetPosition3({position, 0.0f}); }

void PlayerController::DropFromLedge() {
    StartRoutine(BlockGrabLedgeCoroutine());
    GoTo<FallingState>();
}

Routine PlayerController::BlockGrabLedgeCoroutine() {
    ledgeGrabBlocked = true;
    co_await Seconds(_waitToGrapLedgeAgain);
    ledgeGrabBlocked = false;
}

void PlayerController::ClimbLedge() {
    onGrabongLedge = false;
    goingUpLedge = true;
    StartRoutine(GoingUpEdgeCoroutine());
    Sounds().PlaySFXEdgeClimb();
}

Routine PlayerController::GoingUpEdgeCoroutine() {
    Request(EDGE_HOLD_UP);
    ledgeGrabBlocked = _lastFrameWasGrounded = true;
    co_await Over(PlayedOutTime(EDGE_HOLD_UP), [this](float) { FollowLedge(); });

    _finishingUpingEdge = true;
    co_await StandUpAtBodyBone(0.03f);
    cc->SetTrigger(false);
    _finishingUpingEdge = ledgeGrabBlocked = goingUpLedge = false;
    GoTo<GroundMoveState>();
}

/// Ends a climb: her object moves to where the animation has carried her body.
Routine PlayerController::StandUpAtBodyBone(float lift) {
    __finalPosition = bodyBoneFollower->Position() + kUp * lift;
    co_await NextFrame();

    // The new pose shows in this very frame, so she must move in it too, or she would flash back to the foot of the
    // climb.
    isGrounded = true;
    animator->SetStateImmediately(IDLE);
    PlaceAt(__finalPosition);
    co_await NextFrame();
    co_await NextFrame();
    isGrounded = _lastFrameWasGrounded = true;
}
