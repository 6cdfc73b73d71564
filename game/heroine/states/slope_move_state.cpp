/*
 * Walks her along a slope by writing the body's velocity from the slope's angle and the
 * accelerated input speed. Each fixed step probes the slope first, then falls, walks on or hands
 * over to level ground. The x of the previous step is kept to tell a blocked walk from a moving
 * one.
 */
#include "game/heroine/states/slope_move_state.h"

#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"
#include "game/heroine/states/ground_move_state.h"

void SlopeMoveState::Enter() { previousX = _controller->Position().x; }

void SlopeMoveState::Update() { _controller->CheckFlipWithRBVelocity(_controller->rb->Velocity().x); }

void SlopeMoveState::Exit() { _controller->ImpartVelocityToCurrentMoveSpeed(1.0f); }

void SlopeMoveState::FixedUpdate() {
    PlayerController& player = *_controller;
    player.SlopeAndSliderCheck();
    // The check above may already have changed the state; going on would overrule that change.
    if (!player.IsIn<SlopeMoveState>()) return;

    if (_grace.RunsOut(player.UpdateGroundDetectionAndGravity(true) || player.isOnSlope)) {
        player.GoTo<FallingState>();
    } else if (player.isOnSlope) {
        WalkSlope();
    } else {
        // Drops what is left of the climb, which would otherwise carry her upwards off the top.
        player.rb->SetVelocityY(0.0f);
        player.GoTo<GroundMoveState>();
    }
}

void SlopeMoveState::WalkSlope() {
    PlayerController& player = *_controller;
    const float speed = player.AccelerateMovement(player._moveAxis);
    const bool downhill = player.slopeNormal.x < 0.0f ? speed < 0.0f : speed > 0.0f;

    // Aimed a little into the slope either way, so that she keeps touching it.
    const float angle = player.slopeSideAngle * kDegToRad;
    // On 30 degrees, uphill aims at (0.87, 0.5), while downhill aims at (0.87, -0.55) before
    // scaling to length 1.
    Vec2 direction = Normalized(Vec2(std::cos(angle) * Sign(speed), std::sin(angle) * (downhill ? -1.1f : 1.0f)));
    if (direction.y > 0.0f) direction.y -= 0.02f;
    Vec2 velocity = direction * std::abs(speed);

    // Against a wall she must not creep upwards.
    const float x = player.Position().x;
    if (std::abs(speed) > 0.01f && std::abs(std::abs(x) - std::abs(previousX)) <= 0.01f) velocity.y = 0.0f;
    previousX = x;

    player.rb->SetVelocity(player.HoldObjectColliderCheck(player._moveAxis) ? Vec2(0.0f) : velocity);
}
