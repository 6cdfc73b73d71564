/*
 * Carries the heroine onto ladders, along them and off again. StartEnterLadder() moves her into
 * place with a kinematic body, and she then stays in the ladder state until she jumps, drops,
 * steps off at the foot or climbs out at the top. ladderGrabBlocked is raised during most of these
 * moves so that she cannot catch a ladder halfway through one.
 */
#include "engine/animation/bone_follower.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"
#include "game/heroine/states/ground_move_state.h"
#include "game/heroine/states/ladder_state.h"
#include "game/heroine/vessa_animation_controller.h"

using enum StateAnimation;

namespace {

// Getting on from below, or from the air.
constexpr float kStepUpHeight = 0.5f;
constexpr float kStepUpTime = 0.05f;
/// The jump off a ladder, as shares of her jump's speed.
constexpr Vec2 kJumpShare{0.4f, 0.7f};

}  // namespace

bool PlayerController::LadderDownCheck() {
    ladder = nullptr;
    return DetectLadderDown();
}

bool PlayerController::DetectLadderDown() { return Probe(-1.0f, _edgeCheckDownRadius, ladderMask); }

bool PlayerController::CheckLadder() {
    // Null is tested first, so without a ladder the flag is simply false.
    ladderIsDown = ladder && ladder->Position().y < Position().y;
    return static_cast<bool>(ladder);
}

// The state is entered here and again by the routine, once she has reached her place.
void PlayerController::StartEnterLadder(bool goingDown) {
    Restart(__enterLadder, GoingToLadderCoroutine(goingDown));
    EnterLadderState();
}

void PlayerController::EnterLadderState() {
    const std::shared_ptr<LadderState> state = GetPlayerStateInstance<LadderState>();
    if (!state) return;
    state->ConfigInputTresholds(m_HorizontalInputThreshold, m_HorizontalInputTilt);
    SetPlayerState(state);
}

Routine PlayerController::GoingToLadderCoroutine(bool goingDown) {
    if (!ladder || goingDownLadder) co_return;
    // Keeps hold of this ladder across the waits, since other methods may clear the member
    // meanwhile.
    const Ref<Ladder> entered = ladder;
    ladderGrabBlocked = true;
    goingDownLadder = goingDown;
    rb->SetKinematic(true);

    const Vec2 start = Position();
    // From below she is lifted by 0.5 onto the ladder's middle line; going down, only x changes
    // for now.
    Vec2 end{entered->Position().x, start.y + (goingDown ? 0.0f : kStepUpHeight)};
    if (goingDown) {
        animator->SetStateImmediately(LADDER_UP_DOWN);
    } else {
        Request(CLIMBING_LADDER_UP);
    }
    co_await Over(goingDown ? PlayedOutTime(LADDER_UP_DOWN) : kStepUpTime,
                  [&](float t) { PlaceAt(Lerp(start, end, t)); });

    // Read once the animation has played out, because it is the animation that took her body down.
    if (goingDown) end.y = bodyBoneFollower->Position().y;
    // While this is up, SetCamTarget() follows the body bone, so the camera does not jerk when her
    // object is moved.
    _finishingUpOrDownLadder = true;
    co_await NextFrame();

    // As at the end of a climb, the pose and her place change together.
    PlaceAt(end);
    animator->SetStateImmediately(CLIMBING_LADDER_UP);
    PinLadderAnimation(*entered, true);
    co_await NextFrame();
    co_await NextFrame();

    rb->SetVelocity(Vec2(0.0f));
    ladderGrabBlocked = _finishingUpOrDownLadder = goingDownLadder = false;
    EnterLadderState();
}

// Ties the climbing pose to her height, so it repeats with each ladder segment. With the top at
// 10, her at 7 and segments of 1, she is 3.15 below, the remainder is 0.15 and the pose is 0.85.
void PlayerController::PinLadderAnimation(const Ladder& climbed, bool firstFrame) {
    const float belowTop = climbed.cc->Bounds().max.y - Position().y + 0.15f;
    animator->ClimbingLadder(1.0f - std::fmod(belowTop, ladderSegmentSize) / ladderSegmentSize, CLIMBING_LADDER_UP,
                             firstFrame);
}

void PlayerController::JumpLadder() {
    if (!onLadder || _HoldingObject || onRope || onGrabongLedge || goingUpLedge || onInteract || onPullPush) return;
    jumpCount = 1;
    // Leaning out to the left, she is turned round before the jump animation starts.
    if (Shows({LADDER_TILT_LEFT})) SetFlipX(!_flipX, true);
    if (useVessa) JumpAnim();
    // With the stick to the right and a jumpForce of 10, she leaves at (4, 7).
    LetGoOfLadder(Vec2(Sign(_moveAxis.x), 1.0f) * kJumpShare * jumpForce);
}

void PlayerController::DropFromladder() { LetGoOfLadder(Vec2(0.0f)); }

// Shared by the jump and the drop. The body is made dynamic before it gets its speed, and grabbing
// is blocked for a while, as she is still right beside the ladder.
void PlayerController::LetGoOfLadder(Vec2 velocity) {
    rb->SetKinematic(false);
    rb->SetVelocity(velocity);
    ladder = nullptr;
    edgeCollider = nullptr;
    StartRoutine(BlockGrabLadderCoroutine());
    GoTo<FallingState>();
}

Routine PlayerController::BlockGrabLadderCoroutine() {
    ladderGrabBlocked = true;
    co_await Seconds(_waitToGrapLadderAgain);
    ladderGrabBlocked = false;
}

void PlayerController::StartExitLadderDown() {
    // A zone at a ladder's foot calls this too, for whoever passes through it.
    if (!onLadder || ladderGrabBlocked) return;
    Request(LADDER_DOWN_OUT);
    GoTo<GroundMoveState>();
}

// The block set here lasts until GoingUpLadderCoroutine() has her standing at the top.
void PlayerController::StartExitLadderUp() {
    ladderGrabBlocked = true;
    StartRoutine(GoingUpLadderCoroutine());
    Request(LADDER_UP_OUT);
    Sounds().PlaySFXLadderClimb();
}

Routine PlayerController::GoingUpLadderCoroutine() {
    _lastFrameWasGrounded = true;
    co_await Seconds(_ladderClimbOutTime);

    _finishingUpOrDownLadder = true;
    co_await StandUpAtBodyBone(0.02f);
    // onLadder falls only after she has been stood up, so SetShadow() leaves the shadow alone
    // until then.
    ladderGrabBlocked = onLadder = _finishingUpOrDownLadder = false;
    ladder = nullptr;
    rb->SetVelocity(Vec2(0.0f));
    // Made dynamic last, so gravity finds her already in place and at rest.
    rb->SetKinematic(false);
}
