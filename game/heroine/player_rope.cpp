#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"
#include "game/heroine/states/rope_state.h"
#include "game/puzzles/rope/rope_behavior.h"

namespace {

/// How far above her head her hands close on a rope.
constexpr float kReach = 0.2f;
/// The share of the rope's sideways speed that she takes into a jump.
constexpr float kSwingShare = 0.5f;

}  // namespace

void PlayerController::NoteRope(const RaycastHit& hit) {
    const Ref<SceneObject> container = hit.collider->Object().Parent();
    rope = Ref(container->Parent())->GetInChildren<RopeBehavior>();
    _ropeHitData = hit;
    if (rope == __lastRope) rope = nullptr;
}

void PlayerController::GrabRope() {
    if (_blockRopeGrab || !_ropeHitData) return;
    onRope = true;
    // The ground is not probed while she rises, so this may still date from before her jump.
    isGrounded = false;
    Request(StateAnimation::ON_ROPE_TRANSITION);

    const Vec2 hands = Position() + kUp * (Bounds().Extents().y + kReach);
    const RopeBehavior::Place place = rope->GetRopeSegmentPosition(*_ropeHitData.collider, hands);
    SetRopeSegmentAndPosition(place.segment, place.fraction);
    Sounds().PlaySFXRopetGrab();
    rope->AddVelocitySegment(place.segment, rb->Velocity() / (3.0f * rope->GetSegmentsMass()));

    OnGetRope.Raise(rope.Get());
    if (GoTo<RopeState>() && _HoldingObject) RealeseHoldableObject();
}

void PlayerController::SetRopeSegmentAndPosition(int segment, float fraction) {
    _ropeSegment = segment;
    _ropeSegmentPosition = fraction;
}

void PlayerController::JumpFromRope() {
    Sounds().PlaySFXRopeJump();
    jumpCount = 1;
    const Vec2 swing = rope->GetSegmentVelocity(_ropeSegment);
    rb->SetKinematic(false);
    rb->SetVelocity({kSwingShare * swing.x + forceJumpRope.x * Sign(_moveAxis.x), swing.y + forceJumpRope.y});
    LetGoOfRope();
    StartRoutine(BlockGrabRopeCoroutine());
}

void PlayerController::ExitRope() {
    Sounds().StopSFXRopeMove();
    Sounds().StopSFXRopeMoveDown();
    rope->ResetSegments();
    LetGoOfRope();
    rope = nullptr;
    StartRoutine(BlockGrabRopeCoroutine());
}

/// What all the ways off share. Leaving the rope state gives her body back to the simulation.
void PlayerController::LetGoOfRope() {
    OnJumpFromRope.Raise(rope.Get());
    onRope = false;
    __lastRope = rope;
    rope->SetPlayerDistanceJoin(false);
    GoTo<FallingState>();
}

Routine PlayerController::BlockGrabRopeCoroutine() {
    _blockRopeGrab = true;
    co_await Seconds(_waitToGrapRopeAgain);
    _blockRopeGrab = false;
    if (rope && !onRope) std::exchange(rope, nullptr)->ResetSegments();
    co_await Seconds(_waitToGrapSameRopeAgain);
    __lastRope = nullptr;
}

void PlayerController::StartBreakRope() { StartRoutine(BlockRopeBreakCoroutine(rope)); }

/// The rope snaps even if she has left it meanwhile, and she is then left alone.
Routine PlayerController::BlockRopeBreakCoroutine(Ref<RopeBehavior> frayed) {
    const auto holdsIt = [&] { return onRope && rope == frayed; };
    co_await Seconds(_waitToRopeBreak);
    _breakingRope = holdsIt();
    co_await NextFrame();
    _breakingRope = false;

    if (holdsIt()) LetGoOfRope();
    if (rope == frayed) rope = nullptr;
    frayed->BreakRope();
    co_await Seconds(_waitToRopeBlock);
    frayed->BlockRope();
}
