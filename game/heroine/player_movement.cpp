/*
 * Turns the stick and the jump button into a running speed and into jumps. A press goes to
 * OnJumpInput, which jumps at once or queues it for CheckInputBuffer to try again, and both ways
 * end in ExecuteJump. That uses up the jump, and RestoreJump must run before the next one.
 * AccelerateMovement only works out and returns the sideways speed; it does not move the body. The
 * speed-change routine at the end overrides the normal speed while it runs.
 */
#include "game/core/framework/level_editor.h"
#include "game/core/input/button_action.h"
#include "game/heroine/change_speed_collisor.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/jump_state.h"
#include "game/heroine/vessa_animation_controller.h"

using enum StateAnimation;

namespace {

constexpr float kWalkShare = 0.4f;
constexpr float kMovingSpeed = 0.5f;

/// How hard the stick asks to go sideways, from -1 to 1. Within 25 degrees of up or down it does not.
float SidewaysInput(Vec2 stick) {
    // With x passed first, the angle is measured from straight up: 0 is up, 90 is sideways and 180
    // is down.
    const float fromUp = std::abs(std::atan2(stick.x, stick.y)) * kRadToDeg;
    // The strength is the squared length of the stick, so a half tilt of 0.5 counts as 0.25. The
    // thresholds it meets later are on that squared scale.
    return fromUp > 25.0f && fromUp < 155.0f ? Clamp01(Dot(stick, stick)) * Sign(stick.x) : 0.0f;
}

}  // namespace

bool PlayerController::IsInWalkingState() const { return !IsTakenOver() && !_HoldingObject; }

bool PlayerController::CanJump() const {
    // RestoreJump leaves jumpCount at -1 and a jump sets it to 1, so a count above zero means that
    // the jump is spent.
    if (!canJump || waitingToStartJump || jumpCount > 0 || onSlider || exitingSlider) return false;
    if ((currentChangeSpeed && currentChangeSpeed->blockJump) || (isOnSlope && !canWalkOnSlope)) return false;
    if (!isGrounded) return _currentCoyoteTime <= timeToCoyoteJump;
    return !Shows({CROUCHED, CROUCHED_WALK, FLIP_TO_RIGHT, FLIP_TO_LEFT, FLIP_TO_RIGHT_JOGGING, FLIP_TO_LEFT_JOGGING,
                   CROUCHED_TURN_TO_RIGHT, CROUCHED_TURN_TO_LEFT});
}

void PlayerController::UpdateCoyoteTime() {
    if (IsTakenOver() || onSlider) return;
    // The clock counts the time since she last stood on ground or slope. It stands still while she
    // is taken over or on a slider.
    _currentCoyoteTime = isGrounded || isOnSlope ? 0.0f : _currentCoyoteTime + Time::Delta();
}

void PlayerController::OnJumpInput(const ButtonEventData& data) {
    if (data.currentState != InputState::PRESSED || LevelEditor::instance->GetBlockPlayer() || !IsInWalkingState())
        return;
    if (CanJump()) {
        ExecuteJump();
    } else {
        inputBuffer.push_back({InputBufferType::JUMP, jumpBufferTime, 0.0f});
    }
}

void PlayerController::CheckInputBuffer() {
    // Going backwards, an erase shifts only entries that were already visited. The newest press is
    // tried first.
    for (size_t i = inputBuffer.size(); i-- > 0;) {
        InputBuffer& press = inputBuffer[i];
        // Expiry is tested before the age grows, so a press gets at least one try even with a
        // buffer time of zero.
        const bool expired = press.currentTime > press.maxTime;
        const bool acts = !expired && press.type == InputBufferType::JUMP && IsInWalkingState() && CanJump();
        press.currentTime += Time::Delta();
        // The press leaves the list before the jump, and its reference is not used after that. The
        // jump clears canJump, so an older press in the same pass cannot start a second one.
        if (expired || acts) inputBuffer.erase(inputBuffer.begin() + static_cast<ptrdiff_t>(i));
        if (acts) ExecuteJump();
    }
}

void PlayerController::ExecuteJump() {
    onJump.Raise(this);
    canJump = false;
    jumpCount = 1;
    // One second past the limit, so the time in the air before this jump cannot count as a fresh
    // grace period.
    _currentCoyoteTime = timeToCoyoteJump + 1.0f;
    isGrounded = false;
    Sounds().PlaySFXJump();
    GoTo<JumpState>();
    StartRoutine(BlockToJumpCoroutine());
}

Routine PlayerController::BlockToJumpCoroutine() {
    waitingToStartJump = true;
    co_await Seconds(_waitBlockToJump);
    waitingToStartJump = false;
}

void PlayerController::RestoreJump() {
    jumpCount = -1;
    canJump = true;
}

void PlayerController::JumpAnim() { Request(JUMP_ASCENDING_TRANSITION); }

// Input and the jump stay locked until HardLandingCoroutine returns both. The flag also mutes
// LandingSFX, since the sound is played here at full strength.
void PlayerController::HardLanding() {
    if (_isDead) return;
    _isInHardLanding = true;
    SetInputsEnabled(false);
    Request(FALL_HARD);
    Sounds().PlaySFXLanding(onThisGround, 1.0f);
    animator->PlayImpactDust();
    _currentMovementSpeed = 0.0f;
    StartRoutine(HardLandingCoroutine());
}

Routine PlayerController::HardLandingCoroutine() {
    co_await Seconds(hardLandingStunTime);
    SetInputsEnabled(true);
    _isInHardLanding = false;
    RestoreJump();
}

void PlayerController::LandingSFX() {
    if (_isDead || _HoldingObject || _isInHardLanding) return;
    Sounds().PlaySFXLanding(onThisGround, Progress(std::abs(_lastVelocity.y), yDownLimit));
}

float PlayerController::AccelerateMovement(Vec2 moveDirection) {
    if (Shows({OBJECT_PICKUP})) return 0.0f;
    const float input = SidewaysInput(moveDirection);
    const float target = TargetSpeed(input);
    ChooseAcceleration(input);
    // Each call closes a share of the remaining gap, so the change eases off. With a share of 0.1,
    // going from 0 towards 10 gives 1, then 1.9. ChooseAcceleration has to run first because it
    // sets the rate.
    _currentMovementSpeed = Lerp(_currentMovementSpeed, target, Time::kFixedStep * __tempAcceleration);
    return _currentMovementSpeed;
}

float PlayerController::TargetSpeed(float input) const {
    const bool heldByTurn = input < 0.0f ? Shows({FLIP_TO_RIGHT_JOGGING, CROUCHED_TURN_TO_LEFT, FLIP_TO_LEFT})
                                         : Shows({FLIP_TO_LEFT_JOGGING, CROUCHED_TURN_TO_RIGHT, FLIP_TO_RIGHT});
    // While such a turn plays, the target is zero even with the stick held over.
    if (heldByTurn || std::abs(input) < xAxisToWWalk) return 0.0f;

    const float speed = GetHorizontalMoveSpeed();
    if (LevelEditor::instance->GetBlockPlayer()) return input * speed;
    // Normally there are just two speeds: with a speed of 5, she walks at 2 or runs at 5. While
    // the level editor blocks the player, the speed follows the input instead, so 0.3 gives 1.5.
    return Sign(input) * speed * (std::abs(input) < xAxisToRun ? kWalkShare : 1.0f);
}

void PlayerController::ChooseAcceleration(float input) {
    // Measured against the platform: standing still on one that moves at 3, her body has 3 but her
    // own speed is 0.
    const float ownSpeed = rb->Velocity().x - (platformBody ? platformBody->Velocity().x : 0.0f);
    const bool hasStopped = std::abs(ownSpeed) < kMovingSpeed && Shows({JOGGING_END, END_WALK});
    if (hasStopped) animator->StopWaitAnimation();

    if (hasStopped || std::abs(input) >= xAxisToWWalk) {
        // If neither branch applies, the rate from the last call stays in force.
        __tempAcceleration = acceleration;
    } else if (Shows({WALK, JOGGING})) {
        __tempAcceleration = desacceleration;
        if (Shows({JOGGING})) Request(JOGGING_END);
    }
}

float PlayerController::GetHorizontalMoveSpeed() const {
    // The ramp outranks a speed zone that is still set.
    if (_blockNormalSpeed) return movementSpeed * _speedMultiplayerAfterChangeSpeed;
    if (!currentChangeSpeed) return movementSpeed;
    return currentChangeSpeed->blockWalkLeft && _moveAxis.x < 0.0f ? 0.0f : currentChangeSpeed->GetSpeed();
}

void PlayerController::ImpartVelocityToCurrentMoveSpeed(float multiplier) {
    _currentMovementSpeed = rb->Velocity().x * multiplier;
}

void PlayerController::BlockNormalSpeedAfterChangeSpeed() {
    Restart(_blockNormalSpeedAfterChangeSpeed, BlockUpSpeedAfterChangeSpeedCoroutine());
}

void PlayerController::StopBlockNormalSpeedAfterChangeSpeed() {
    _blockNormalSpeedAfterChangeSpeed.Stop();
    // A stopped routine never reaches its last lines, so the flag must be cleared here.
    _blockNormalSpeed = false;
}

Routine PlayerController::BlockUpSpeedAfterChangeSpeedCoroutine() {
    _blockNormalSpeed = true;
    // The ramp starts from the speed she really has. At 9 with a movementSpeed of 6 it starts at
    // 1.5, and halfway the factor is 1.25, which gives 7.5.
    const float start = std::abs(rb->Velocity().x) / movementSpeed;
    co_await Over(_waitUpSpeedAfterChangeSpeed,
                  [&](float t) { _speedMultiplayerAfterChangeSpeed = Lerp(start, 1.0f, t); });
    // Kept until the ramp ends, so a zone that blocks jumping goes on blocking it until then.
    currentChangeSpeed = nullptr;
    _blockNormalSpeed = false;
}
