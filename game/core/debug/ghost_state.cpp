/*
 * Flies the heroine by shifting her object directly, while her body sleeps without gravity and the
 * level's block on the player is set. Update turns the held keys into two axes and FixedUpdate
 * applies them. Enter and Exit belong together: what one changes on the body and the block, the
 * other puts back.
 */
#include "game/core/debug/ghost_state.h"

#include "engine/input/input.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"

namespace {

constexpr float kSpeedStep = 0.25f;

float Held(std::string_view key, std::string_view otherKey) {
    return Input::IsHeld(key) || Input::IsHeld(otherKey) ? 1.0f : 0.0f;
}

}  // namespace

void GhostState::Enter() {
    RigidBody& body = *_controller->rb;
    // The scale is read before it is zeroed, so that Exit can restore whatever she had.
    previousGravityScale = body.GravityScale();
    body.SetGravityScale(0.0f);
    body.Sleep();
    LevelEditor::instance->SetBlockPlayer(true);
}

void GhostState::Exit() {
    _controller->rb->SetGravityScale(previousGravityScale);
    _controller->rb->WakeUp();
    _controller->ladderIsDown = false;
    LevelEditor::instance->SetBlockPlayer(false);
}

void GhostState::Update() {
    // Opposite keys cancel out to 0. D and the right arrow together still give 1, as Held counts a
    // pair once.
    horizontalMovement = Held("<Keyboard>/d", "<Keyboard>/rightArrow") - Held("<Keyboard>/a", "<Keyboard>/leftArrow");
    verticalMovement = Held("<Keyboard>/w", "<Keyboard>/upArrow") - Held("<Keyboard>/s", "<Keyboard>/downArrow");
    if (Input::WasPressed("<Keyboard>/9")) ChangeSpeed(-kSpeedStep);
    if (Input::WasPressed("<Keyboard>/0")) ChangeSpeed(kSpeedStep);
}

void GhostState::ChangeSpeed(float change) {
    // A step that would reach 0 or less is refused, as a negative speed would reverse the keys.
    // From 3, steps of 0.25 go no lower than 0.25.
    if (movementSpeed + change <= 0.0f) return;
    movementSpeed += change;
    Log::Info("{}", movementSpeed);
}

void GhostState::FixedUpdate() {
    if (_controller->onInteract) return;
    _controller->Object().Translate(Vec2(horizontalMovement, verticalMovement) * movementSpeed * Time::Delta());
}
