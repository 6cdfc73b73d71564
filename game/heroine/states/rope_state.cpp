/*
 * Keeps her hands on a point of the rope, given by a segment number and a fraction along it, where
 * both grow downwards from segment 0 at the top. Update turns the stick into climbing, swinging
 * force and the jump. LateUpdate then passes her over segment ends, places her and handles a
 * breaking rope. Once a jump, the rope's end or a break sets _triggeredExit, both methods stop, so
 * nothing here pins her again while she leaves.
 */
#include "game/heroine/states/rope_state.h"

#include "engine/animation/bone_follower.h"
#include "engine/audio/sound_emitter.h"
#include "game/core/input/button_action.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/puzzles/rope/rope_behavior.h"

using enum StateAnimation;

namespace {

constexpr float kRestInput = 0.1f;
constexpr float kMoveInput = 0.2f;
constexpr float kLeanInput = 0.3f;
/// The highest place that she climbs to, as a fraction of the top segment.
constexpr float kTopFraction = 0.1f;
// For this long after the grab she is eased to her place; afterwards she is set on it exactly.
constexpr float kSettleTime = 0.1f;
constexpr float kSettleSmoothTime = 0.05f;
/// Where her hands are while she catches the rope, facing right and before her scale.
constexpr Vec2 kCatchingHands{0.7f, 3.0f};

// The start counts and the end does not, so two windows that meet at 0.5 never both hold at that
// time.
bool Within(Vec2 window, float time) { return time >= window.x && time < window.y; }

}  // namespace

void RopeState::Enter() {
    PlayerController& player = *_controller;
    _rope = player.rope;
    player.onRope = true;
    player.RestoreJump();
    // As the rope's child she has a local position relative to it, which is what FollowRope
    // writes.
    player.Object().SetParent(&_rope->Object());
    player.rb->SetKinematic(true);
    player.rb->SetRotationFrozen(false);
}

void RopeState::Exit() {
    PlayerController& player = *_controller;
    player.Object().SetParent(nullptr);
    player.Object().SetRotation(0.0f);
    player.rb->SetKinematic(false);
    player.rb->SetRotationFrozen(true);
    // LateUpdate keeps setting the rope's own gravity, so the normal value has to be put back
    // here.
    player.rb->SetGravityScale(player.objectPlayer->gravityMultiplier);
}

void RopeState::Update() {
    PlayerController& player = *_controller;
    // Input waits until the catching animation is over, while LateUpdate already draws her to the
    // rope.
    if (_triggeredExit || player.Shows({ON_ROPE_TRANSITION})) return;

    player.animator->PlaySFXRun(player.onThisGround, _rope->RopeType());
    if (std::abs(player._moveAxis.y) <= kRestInput) player.animator->ResetSFXStepsRope();
    if (player.IsInputMovingUp(kMoveInput)) {
        ClimbUp();
    } else if (player.IsInputMovingDown(-kMoveInput)) {
        ClimbDown();
    } else {
        Hang();
    }

    const float sideways = player._moveAxis.x;
    // This return also guards the jump: pressing it with a sideways input under 0.2 does nothing.
    if (std::abs(sideways) < kMoveInput) return;
    _rope->AddForceSegment(player.GetCurrentRopeSegment(),
                           sideways * player.playerHorizontalForceOnRope * Time::Delta());
    if (!__breaking && player.jumpAction && player.jumpAction->currentState() == InputState::PRESSED) Jump();
}

bool RopeState::IsClimbing() const { return _controller->Shows({CLIMBING_ROPE_UP, CLIMBING_ROPE_DOWN}); }

void RopeState::Hang() {
    PlayerController& player = *_controller;
    // Asking during a swing would start the swing's animation afresh in every frame.
    if (IsClimbing()) player.Request(ON_ROPE);
    player.Sounds().StopSFXRopeMove();
    player.Sounds().StopSFXRopeMoveDown();
}

void RopeState::ClimbUp() {
    PlayerController& player = *_controller;
    // Stops before the animation advances, so she does not climb on the spot at the top.
    if (player.GetCurrentRopeSegment() == 0 && player.GetCurrentRopeSegmentPosition() <= kTopFraction) return;

    float speed = 0.0f;
    // Her speed follows the animation's clock: full in the moving window, another value in the
    // stopping window, and 0 outside both, so she moves in pulls rather than evenly.
    if (Within(player.playerRopeAnimMove, __timeMovingRope)) {
        speed = player.playerSpeedUpingRope * _rope->speedUpPLayerMultiplyer;
    } else if (Within(player.playerRopeAnimStop, __timeMovingRope)) {
        speed = player.playerRopeSpeedWhenAnimStoped;
    }
    // Up is a positive input but a falling fraction. Input 1 at speed 2 over 0.02 s adds -0.04.
    player.AddRopeSegmentPosition(-player._moveAxis.y * speed * Time::Delta());

    const float phase = AdvanceClimb(CLIMBING_ROPE_UP);
    PlayerAudioController& sounds = player.Sounds();
    if (sounds.Get_Sfx_RopeMove()->IsPlaying()) return;
    sounds.PlaySFXRopeMove();
    // A newly started sound is set to the animation's phase, so it fits a climb that is already
    // halfway through its cycle.
    sounds.SetPositionLeghtSFXRopeMove(phase);
}

void RopeState::ClimbDown() {
    PlayerController& player = *_controller;
    const float speed = player.playerSpeedDownRope * _rope->speedUpPLayerMultiplyer;
    player.AddRopeSegmentPosition(-player._moveAxis.y * speed * Time::Delta());

    const float phase = AdvanceClimb(CLIMBING_ROPE_DOWN);
    PlayerAudioController& sounds = player.Sounds();
    if (sounds.Get_Sfx_RopeMoveDown()->IsPlaying()) return;
    sounds.PlaySFXRopeMoveDown();
    sounds.SetPositionLeghtSFXRopeMoveDown(phase);
}

float RopeState::AdvanceClimb(StateAnimation climb) {
    PlayerController& player = *_controller;
    VessaAnimationController& animator = *player.animator;
    // Checked before the request, so that a fresh climb or a change of direction starts its cycle
    // from 0.
    if (!player.Shows({climb})) __timeMovingRope = 0.0f;
    player.Request(climb);

    // The stick drives the clock, so half input climbs at half pace. Both directions use the
    // upward animation's speed, but the phase uses the duration of the one shown.
    __timeMovingRope +=
        std::abs(player._moveAxis.y) * Time::Delta() * animator.GetAnimationSet(CLIMBING_ROPE_UP)->speed;
    const float phase = Progress(__timeMovingRope, animator.GetAnimationSet(climb)->duration);
    animator.SetAnimationTime(phase);
    // The clock starts over, yet the caller still gets the finished phase for this frame.
    if (phase >= 1.0f) __timeMovingRope = 0.0f;
    return phase;
}

void RopeState::Jump() {
    PlayerController& player = *_controller;
    VessaAnimationController& animator = *player.animator;
    // The sideways input is at least 0.2 here, so the product tells a jump forwards from one
    // backwards and is not 0 for a centred stick.
    if (player._moveAxis.x * player.GetForwardVector().x > 0.0f) {
        animator.SetStateImmediately(ROPE_OUT_FRONT);
    } else {
        animator.SetStateImmediately(ROPE_OUT_BACK);
        animator.ChangeSkin(player.GetFlipX() ? animator.rightSkin : animator.leftSkin);
    }
    // Without this, LateUpdate would zero her velocity and put her back on the rope.
    _triggeredExit = true;
    player.JumpFromRope();
}

void RopeState::LateUpdate() {
    if (_triggeredExit) return;
    PlayerController& player = *_controller;
    // FollowRope works out her place without any rotation, so she is set upright before it runs.
    player.Object().SetRotation(0.0f);
    player.rb->SetVelocity(Vec2(0.0f));
    player.rb->SetGravityScale(player.gravityOnRope);
    _rope->SetPlayerDistanceJoin(true);
    // A climb keeps its own animation; the swing would otherwise replace it.
    if (!IsClimbing()) ShowSwing();

    if (!PassSegmentEnds()) {
        // She has passed the lower end, so there is no segment left to place her on.
        _triggeredExit = true;
        player.ExitRope();
        return;
    }
    FollowRope();

    if (!_rope->GetCanBreak()) return;
    if (player.GetBreakingRope()) {
        _triggeredExit = true;
    } else if (!std::exchange(__breaking, true)) {
        player.StartBreakRope();
    }
}

void RopeState::ShowSwing() {
    PlayerController& player = *_controller;
    // "Right" is the way that she faces, since the skeleton is mirrored with her.
    const float forward = player._moveAxis.x * player.GetForwardVector().x;
    if (std::abs(forward) <= kLeanInput) {
        player.Request(ON_ROPE);
    } else {
        player.Request(forward > 0.0f ? ROPE_MOVE_RIGHT : ROPE_MOVE_LEFT);
    }
}

/// Hands her on to the next segment, up or down. False once she is past the last.
bool RopeState::PassSegmentEnds() {
    PlayerController& player = *_controller;
    const int segment = player.GetCurrentRopeSegment();
    const float fraction = player.GetCurrentRopeSegmentPosition();
    if (fraction >= 1.0f) {
        // This may number a segment that does not exist. If the last is 5, running off its end
        // gives 6, and the return below then reports false.
        player.SetRopeSegmentAndPosition(segment + 1, 0.0f);
    } else if (fraction <= 0.0f) {
        // Going up from segment 3 puts her at the lower end of segment 2. On segment 0 she is set
        // back to 0.1 instead, so the number does not fall below 0.
        player.SetRopeSegmentAndPosition(std::max(segment - 1, 0), segment > 0 ? 1.0f : kTopFraction);
    }
    return player.GetCurrentRopeSegment() <= _rope->LastSegment();
}

void RopeState::FollowRope() {
    PlayerController& player = *_controller;
    SceneObject& heroine = player.Object();
    Vec2 hands = (player.rightHandBoneFollower->Object().LocalPosition() +
                  player.leftHandBoneFollower->Object().LocalPosition()) /
                 2.0f;
    // The hand bones are still moving while she catches the rope, so a fixed place, mirrored with
    // her facing, stands in for them.
    if (player.Shows({ON_ROPE_TRANSITION})) hands = {kCatchingHands.x * player.GetForwardVector().x, kCatchingHands.y};

    const Vec2 grip = _rope->GetPosition(player.GetCurrentRopeSegment(), player.GetCurrentRopeSegmentPosition());
    // Her origin goes where her hands meet the grip. A grip at (0, 5), hands at (0.5, 2) and a
    // scale of 0.5 give (-0.25, 4).
    Vec2 place = grip - hands * heroine.LocalScale().x;
    if (_startingRope < kSettleTime) {
        place = SmoothDamp(heroine.LocalPosition(), place, __refVelocity, kSettleSmoothTime, Time::Delta());
        // The time is counted only while she settles, so it stops just past the limit and the
        // easing does not come back.
        _startingRope += Time::Delta();
    }
    heroine.SetLocalPosition3({place, 0.0f});
}
