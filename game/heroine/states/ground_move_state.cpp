/*
 * Runs a fixed step of ground movement: the ladder is tried first, then the ground is probed, then
 * slopes and sliders, and the stick drives the body only if none of them took over. An early
 * return skips the velocity written at the end.
 */
#include "game/heroine/states/ground_move_state.h"

#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"

namespace {
constexpr float kLadderInput = 0.35f;
}

void GroundMoveState::FixedUpdate() {
    PlayerController& player = *_controller;
    if (player.onInteract || TryLadder()) return;

    // The probe runs even during the grace time. With steps of 0.03 s, three misses in a row make
    // 0.09 s and the fourth makes her fall.
    if (_grace.RunsOut(player.UpdateGroundDetectionAndGravity(true))) {
        player.GoTo<FallingState>();
        return;
    }
    if (player.SlopeAndSliderCheck() || player.onSlider) return;

    const float speed = player.AccelerateMovement(player._moveAxis);
    const Vec2 velocity = Vec2(speed * player.GetMultplyVelocity(), player.rb->Velocity().y) + player.PlatformCarry();
    player.rb->SetVelocity(player.HoldObjectColliderCheck(player._moveAxis) ? Vec2(0.0f) : velocity);
    player.CheckFlipWithRBVelocity(speed);
}

void GroundMoveState::Exit() { _controller->ladderIsDown = false; }

bool GroundMoveState::TryLadder() {
    PlayerController& player = *_controller;
    if (!player.UpdateLedgeRopeAndLadderCheck() && !player.LadderDownCheck()) return false;
    if (player.waitingToStartJump || !player.CheckLadder() || player.onLadder || player.ladderGrabBlocked) return false;

    // A ladder below her asks for down and one above for up, so walking past with a level stick
    // does not grab it.
    const bool asked =
        player.ladderIsDown ? player.IsInputMovingDown(-kLadderInput) : player.IsInputMovingUp(kLadderInput);
    if (asked) player.StartEnterLadder(player.ladderIsDown);
    return asked;
}
