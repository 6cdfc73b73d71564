/*
 * Waits until waitingToStartJump clears, then launches her with a single velocity write and hands
 * over to FallingState in the same step.
 */
#include "game/heroine/states/jump_state.h"

#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"

void JumpState::Enter() {
    _controller->rb->SetKinematic(false);
    FaceTheStick();
    _controller->JumpAnim();
}

void JumpState::FixedUpdate() {
    PlayerController& player = *_controller;
    if (player.waitingToStartJump) return;
    FaceTheStick();
    player.rb->SetVelocity({player._moveAxis.x * player.GetHorizontalMoveSpeed(), player.jumpForce});
    player.GoTo<FallingState>();
}

void JumpState::FaceTheStick() {
    PlayerController& player = *_controller;
    // Opposite signs mean that she faces away from the stick: -0.5 while facing 1 turns her, and a
    // centred stick gives 0 and leaves her as she is.
    if (player._moveAxis.x * player.GetForwardVector().x < 0.0f) player.SetFlipX(!player._flipX, true);
}
