/*
 * Drives a slide in two phases. Each fixed step probes the slope again and caps the speed of
 * descent, and the first step that finds no ground or no slider starts the braking exit. Once
 * exitingSlider has cleared, the next step hands over to walking or falling and does nothing else.
 */
#include "game/heroine/states/slide_state.h"

#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"
#include "game/heroine/states/ground_move_state.h"
#include "game/heroine/vessa_animation_controller.h"

namespace {
constexpr float kFastestDescent = 5.0f;
}

void SlideState::Enter() {
    _controller->animator->StopWaitAnimation();
    _controller->_currentMovementSpeed = 0.0f;
}

void SlideState::FixedUpdate() {
    PlayerController& player = *_controller;
    if (_triggeredExit && !player.exitingSlider) {
        if (player.isGrounded) {
            player.RestoreJump();
            player.GoTo<GroundMoveState>();
        } else {
            player.GoTo<FallingState>();
        }
        return;
    }

    player.SlopeAndSliderCheck();
    if (!player.UpdateGroundDetectionAndGravity(true) || !player.onSlider) TriggerExit();

    // Friction 0 divides by 1 and allows a descent of 5; friction 1 divides by 5 and allows 1. At
    // friction 0 a vertical velocity of -8 becomes -5, while -3 is left alone.
    const float limit = kFastestDescent / Lerp(1.0f, 5.0f, player.slider ? player.slider->sliderFriction : 0.0f);
    player.rb->SetVelocityY(std::max(player.rb->Velocity().y, -limit));
}

void SlideState::TriggerExit() {
    // Once: a new brake at every step would keep the exit from ever being over.
    if (!std::exchange(_triggeredExit, true)) _controller->StartSlideExit();
}
