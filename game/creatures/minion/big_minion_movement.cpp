/*
 * Moves the body each fixed step according to `state` and _moveAxis. CheckGround and SlopeCheck
 * probe the surroundings and set the ground, slope and slider flags; ApplyMovement turns those and
 * the axis into a velocity; Steer then picks the axis for the next step. Two routines cut in:
 * JumpCoroutine, whose flags keep the ground branches from overwriting its impulse, and
 * BlockSliderCoroutine, which brakes after a slide while the slope probes are skipped.
 */
#include "game/core/framework/level_editor.h"
#include "game/core/framework/objects.h"
#include "game/core/framework/tags.h"
#include "game/creatures/minion/big_minion.h"
#include "game/creatures/minion/minion_animator_controller.h"

using enum BigMinionState;

namespace {

constexpr float kProbeGap = 0.05f;
/// Its feet may be this far under a one-way platform's top and still stand on it.
constexpr float kOneWayTolerance = 0.1f;
constexpr float kWallAngle = 80.0f;

constexpr float kFastestSlide = 5.0f;
constexpr float kMostFriction = 5.0f;
constexpr float kSlidingSize = 0.7f;
/// It brakes after a slide only if it is still dropping this fast.
constexpr float kSlideExitDrop = 0.3f;
constexpr float kSlideBraking = 5.0f;
constexpr float kLongestBraking = 0.3f;

// PREPARE_JUMP lasts this long after the impulse, so that Update does not find the ground still
// underfoot and turn the leap back to IDLE.
constexpr float kTakeOffTime = 0.1f;
constexpr float kJumpHoldTime = 0.3f;

bool IsSlider(const RaycastHit& hit) { return hit && hit.collider->HasTag(tags::Slider); }

float SlopeOf(const RaycastHit& hit) { return Angle(hit.normal, kUp); }

}  // namespace

RaycastHit BigMinion::Raycast(Vec2 offset, Vec2 direction, float length, LayerMask mask) const {
    return Physics::Raycast(Position() + offset, direction, length, mask);
}

Physics::Hits BigMinion::RaycastNotAlloc(Vec2 origin, Vec2 direction, Physics::Hits buffer, float length,
                                         LayerMask mask) {
    return Physics::RaycastAll(origin, direction, length, mask, buffer);
}

Physics::Hits BigMinion::RaycastCast(RigidBody& body, Vec2 direction, ContactFilter filter, Physics::Hits buffer,
                                     float distance) {
    return Physics::CastAll(body, direction, distance, filter, buffer);
}

void BigMinion::FixedUpdate() {
    if (!LevelEditor::IsPlaying()) return;
    if (state == ATTACK_HEAD || _attacked) {
        rb->SetVelocity(Vec2(0.0f));
        return;
    }
    if (_blockSlider) {
        ApplyMovement();
        CheckGround();
    } else {
        CheckGround();
        // The slope flags are still those of the last step, since SlopeCheck comes after. Full
        // friction keeps a standing minion from slipping down a slope it could walk.
        const bool standing = _moveAxis.x == 0.0f && (isGrounded || (isOnSlope && canWalkOnSlope));
        rb->SetMaterial(standing && !_blockSlider ? fullFriction : noFriction);
        SlopeCheck();
        ApplyMovement();
    }
    Steer();
}

// States not named here, such as WALK and the jump states, keep the axis that a script or
// JumpCoroutine gave them.
void BigMinion::Steer() {
    if (state == IDLE || state == ATTACKING || state == SARCHING || state == ANGRY) {
        _moveAxis.x = 0.0f;
    } else if (state == FRIGHTENED) {
        const bool flinching = animator->currentState == BigMinionAnimationState::IDLE_SCARED;
        const float backwards = isRight ? -1.0f : 1.0f;
        _moveAxis.x = flinching ? 0.0f : backwards;
    } else if (state == CHASING && (isGrounded || isOnSlope) && !onSlider) {
        if (std::abs(ToPlayer().x) > 0.5f * attackRange) _moveAxis.x = Sign(ToPlayer().x);
        if (_moveAxis.x != 0.0f) FlipX(_moveAxis.x > 0.0f);
    }
}

void BigMinion::CheckGround() {
    if (!onSlider && StartBrakingOffSlider()) return;
    _oldSlider = std::exchange(onSlider, false);
    isGrounded = false;

    // A level line just under the middle of its feet.
    const Rect bounds = cc->Bounds();
    // The line covers the middle third of the width: with a half-width of 0.6 it is 0.4 long.
    const float halfLength = bounds.Extents().x / 3.0f;
    const Vec2 start{bounds.Center().x - halfLength, bounds.min.y - kProbeGap};
    RaycastHit buffer[5];
    for (const RaycastHit& hit : RaycastNotAlloc(start, kRight, buffer, 2.0f * halfLength, whatIsGround)) {
        if (hit.collider->IsOneWay() && bounds.min.y < hit.collider->Bounds().max.y - kOneWayTolerance) continue;
        onSlider = IsSlider(hit);
        if (onSlider) break;
        if (StartBrakingOffSlider()) return;
        isGrounded = true;
    }
    if (isGrounded) jumpCount = -1;
}

bool BigMinion::StartBrakingOffSlider() {
    if (!_oldSlider || rb->Velocity().y >= -kSlideExitDrop) return false;
    StartRoutine(BlockSliderCoroutine());
    _oldSlider = false;
    return true;
}

Routine BigMinion::BlockSliderCoroutine() {
    _blockSlider = true;
    const Vec2 start = rb->Velocity();
    // Leaving at speed 1 takes 0.2 seconds to stop; from 1.5 upwards the limit of 0.3 applies.
    co_await Over(std::min(Length(start) / kSlideBraking, kLongestBraking), [&](float t) {
        rb->SetMaterial(noFriction);
        rb->SetVelocityX(Lerp(start.x, 0.0f, t));
    });
    _slider = nullptr;
    _blockSlider = false;
}

// Reads the feet before the side probe changes the capsule's size. The downward probe comes second
// because it weighs both angles to set canWalkOnSlope, and its normal replaces the side one.
void BigMinion::SlopeCheck() {
    const Rect bounds = cc->Bounds();
    const Vec2 feet{bounds.Center().x, bounds.min.y};
    SlopeCheckHorizontal(feet + 0.01f * kUp);
    SlopeCheckVertical(feet);
}

void BigMinion::SlopeCheckHorizontal(Vec2 point) {
    cc->SetSize(initialColliderSize);
    const float reach = cc->Bounds().Extents().x + kProbeGap;
    const RaycastHit right = Physics::Raycast(point, Object().Right(), reach, whatIsGround);
    const RaycastHit hit = right ? right : Physics::Raycast(point, -Object().Right(), reach, whatIsGround);

    if (IsSlider(right)) {
        StandOnSlider(right, 0.0f);
    } else if (IsSlider(hit)) {
        StandOnSlider(hit, -SlopeOf(hit));
        cc->SetSize(kSlidingSize * initialColliderSize);
    } else {
        slopeSideAngle = hit ? SlopeOf(hit) : 0.0f;
        isOnSlope = hit && slopeSideAngle <= kWallAngle;
        if (isOnSlope) slopeNormalPerp = Normalized(Perpendicular(hit.normal));
    }
}

void BigMinion::SlopeCheckVertical(Vec2 point) {
    const RaycastHit hit = Physics::Raycast(point, kDown, slopeCheckDistance, whatIsGround);
    if (IsSlider(hit)) {
        StandOnSlider(hit, SlopeOf(hit));
        return;
    }
    if (hit) {
        slopeNormalPerp = Normalized(Perpendicular(hit.normal));
        slopeDownAngle = SlopeOf(hit);
        // Only a change of angle marks a slope here: going from 0 to 30 degrees does, the next
        // step at 30 does not, and the side probe has to recognise it.
        if (std::exchange(lastSlopeAngle, slopeDownAngle) != slopeDownAngle) isOnSlope = true;
    }
    canWalkOnSlope = !isOnSlope || std::max(slopeDownAngle, slopeSideAngle) <= maxSlopeAngle;
}

void BigMinion::StandOnSlider(const RaycastHit& hit, float sideAngle) {
    onSlider = true;
    isOnSlope = false;
    slopeSideAngle = sideAngle;
    _slider = hit.collider->Get<Objects>();
}

void BigMinion::ApplyMovement() {
    const Vec2 velocity = rb->Velocity();
    if (_slider && (onSlider || _oldSlider) && !isGrounded) {
        // A sliderFriction of 2.5 is half of kMostFriction and gives 3, so the drop below is held
        // to about 1.67; with 0 it is held to 5.
        if (onSlider) _friction = Lerp(1.0f, kMostFriction, _slider->sliderFriction / kMostFriction);
        SetVelocity({velocity.x, std::max(velocity.y, -kFastestSlide / _friction)});
        return;
    }

    // CheckGround may reset jumpCount while the feet are still near the ground, so _blockTojump
    // also covers the first moments of a leap.
    const bool leaping = jumpCount != -1 || _blockTojump;
    const float groundSpeed = state == FRIGHTENED ? scaredSpeed : movementSpeed;
    const float fall = std::max(velocity.y, -yDownLimit);
    if (isOnSlope && canWalkOnSlope) {
        // The perpendicular points left, so a positive axis needs the minus to go right.
        if (!leaping) SetVelocity(-_moveAxis.x * groundSpeed * slopeNormalPerp);
    } else if (isGrounded) {
        if (!leaping) SetVelocity({_moveAxis.x * groundSpeed, fall});
    } else if (!isOnSlope) {
        // A slope too steep to walk, with no ground found underfoot, reaches none of these
        // branches, and the physics engine alone carries the body.
        SetVelocity({_moveAxis.x * (oldState == FRIGHTENED ? scaredSpeed : jumpForceX * movementSpeed), fall});
    }
}

void BigMinion::SetVelocity(Vec2 velocity) {
    newVelocity = velocity;
    rb->SetVelocity(velocity);
}

Routine BigMinion::JumpCoroutine(float axis) {
    _moveAxis.x = 0.0f;
    ChangeState(PREPARE_JUMP);
    co_await Seconds(_timePrepareJump);

    _moveAxis.x = axis;
    jumpCount = 1;
    _blockTojump = true;
    // Multiplying by the mass makes jumpForce the take-off speed gained, whatever the body weighs.
    rb->AddImpulse(kUp * jumpForce * rb->Mass());
    co_await Seconds(kTakeOffTime);

    ChangeState(JUMPING);
    co_await Seconds(kJumpHoldTime);
    _blockTojump = false;
}
