/*
 * Runs her time in the air, from taking over the body until she grabs something or lands. Each
 * fixed step steers, cuts a released jump, applies gravity and sets the velocity, and only then
 * looks for a hold and after that for ground. The body's own gravity is off between Enter and
 * Exit, so the fall comes from this code alone. The height where she began to descend decides how
 * hard she lands.
 */
#include "game/heroine/states/falling_state.h"

#include "game/core/input/button_action.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/ground_move_state.h"
#include "game/heroine/states/slide_state.h"
#include "game/heroine/states/slope_move_state.h"
#include "game/heroine/vessa_animation_controller.h"

void FallingState::Enter() {
    PlayerController& player = *_controller;
    player.rb->SetKinematic(false);
    player.rb->SetGravityScale(0.0f);
    player.Request(StateAnimation::JUMP_FALL_TRANSITION);
    initialY = player.Position().y;

    // Having left the ground on the move, she can brake in the air but not turn back.
    const float velocityX = player.rb->Velocity().x;
    // With a movementSpeed of 5, leaving the ground at 3 allows speeds from 0 to 5, at -3 from -5
    // to 0, and from a standstill from -5 to 5.
    _lockFlip = std::abs(velocityX) > 0.1f;
    _minSpeed = _lockFlip && velocityX > 0.0f ? 0.0f : -player.movementSpeed;
    _maxSpeed = _lockFlip && velocityX < 0.0f ? 0.0f : player.movementSpeed;
}

void FallingState::Exit() { _controller->rb->SetGravityScale(_controller->objectPlayer->gravityMultiplier); }

void FallingState::FixedUpdate() {
    PlayerController& player = *_controller;
    if (player.exitingSlider) return;

    Vec2 velocity = player.rb->Velocity();
    const float steering = player._moveAxis.x * player.movementSpeed * AirControlAcceleration * Time::Delta();
    velocity.x = Clamp(velocity.x + steering, _minSpeed, _maxSpeed);
    // The exchange lets only the first descending step record the height, so later steps cannot
    // shorten the measured fall.
    if (velocity.y < 0.0f && !std::exchange(_startFall, true)) _initalYToFall = player.Position().y;
    if (velocity.y > 0.0f) velocity.y = CutJump(velocity.y);
    velocity.y -= player.gravity * Time::Delta();
    player.rb->SetVelocity(velocity);

    if (!_lockFlip && std::abs(velocity.x) > 1.0f && !player.Shows({StateAnimation::ROPE_OUT_BACK})) {
        player.FlipX(velocity.x < 0.0f);
    }

    // The probe comes first in the condition, so it refreshes the noted ladder, ledge and rope
    // even while a fresh jump still forbids grabbing.
    if (player.UpdateLedgeRopeAndLadderCheck() && !player.waitingToStartJump) {
        Grab();
    } else if ((velocity.y <= 0.0f || player.platformBody) && player.UpdateGroundDetectionAndGravity(true)) {
        ReturnToNormalMovement(LandingType());
    }
}

/// A tap, a short press and a held press give the three heights of her jump.
float FallingState::CutJump(float velocityY) {
    const PlayerController& player = *_controller;
    const float risen = std::abs(player.Position().y - initialY);
    if (!released && player.jumpAction && player.jumpAction->currentState() == InputState::RELEASED) {
        released = true;
        if (risen < player.secondJumpCancelHeight) zeroVelAt = player.secondJumpCancelHeight;
        // Must follow the line above: a very early release passes both tests, and the lower height
        // has to win.
        if (risen < player.firstJumpCancelHeight) zeroVelAt = player.firstJumpCancelHeight;
    }
    // The height is tested before the exchange, so the one cut is not used up until she has risen
    // far enough.
    return risen > zeroVelAt && !std::exchange(appliedZeroVel, true) ? player.cancelJumpForce : velocityY;
}

void FallingState::Grab() {
    PlayerController& player = *_controller;
    // A ladder goes before a ledge and a ledge before a rope.
    if (player.ladder && !player.ladderGrabBlocked) {
        player.StartEnterLadder(player.ladderIsDown);
    } else if (player.edgeCollider) {
        player.GrabLedge();
    } else if (player.rope) {
        player.GrabRope();
    }
}

FallingState::ELandingType FallingState::LandingType() const {
    const PlayerController& player = *_controller;
    // A rising platform can meet her before she has begun to descend.
    const float fall = _startFall ? std::abs(player.Position().y - _initalYToFall) : 0.0f;
    // With limits of 3 and 6, a fall of 2 is soft, 4 is medium and 7 is hard.
    if (fall <= player.softLandingDistanceLimit) return ELandingType::SOFT;
    return fall <= player.mediumLandingDistanceLimit ? ELandingType::MEDIUM : ELandingType::HARD;
}

void FallingState::ReturnToNormalMovement(ELandingType landing) {
    PlayerController& player = *_controller;
    // A slider takes her over without a landing: no sound is played and the jump is not restored
    // here.
    if (player.onSlider) {
        player.GoTo<SlideState>();
        return;
    }

    if (landing == ELandingType::HARD) {
        // The jump is not restored on this path yet, as that waits for the end of the stun.
        player.HardLanding();
    } else {
        // Hands the speed she has in the air to the ground movement, which would otherwise start
        // from an outdated value.
        player.ImpartVelocityToCurrentMoveSpeed(landing == ELandingType::SOFT ? 1.0f
                                                                              : player.mediumLandingSpeedMultiplier);
        player.animator->SetStateImmediately(StateAnimation::FALL);
        player.LandingSFX();
        player.RestoreJump();
    }

    if (player.isOnSlope) {
        player.GoTo<SlopeMoveState>();
    } else {
        player.GoTo<GroundMoveState>();
    }
}
