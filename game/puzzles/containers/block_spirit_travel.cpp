/*
 * Drives the block out while it holds a kinetic spirit and brings it back afterwards. A push runs
 * for a set time, halts and freezes the body, and then either leaves it there or removes the
 * spirit after the holding time. A return either lets the block fall or steers it to a target and
 * snaps it into place. Both work through body velocity in fixed steps, and the marker is pinned
 * again after the body is moved or halted, because it hangs on the block.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/activation/set_trigger_animation.h"
#include "game/puzzles/containers/block_spirit.h"
#include "game/puzzles/containers/distance_check.h"

using enum BlockSpirit::KINETIC_STATES;

namespace {

// Below this speed the rising sound is not started.
constexpr float kAudibleSpeed = 0.2f;
// A driven return counts as arrived within this distance, and ArriveAt closes the rest.
constexpr float kArrivalDistance = 0.04f;
/// A return that has been stuck for this long lets the heroine use the block again.
constexpr float kReturnLockTime = 1.5f;
constexpr float kShortestFall = 0.2f;

/// The way covered at full speed for a share of the time, and at half of it for the rest.
Vec2 Travelled(Vec2 velocity, float time, float shareAtFullSpeed) {
    // An estimate of the area under the speed curve. With velocity 2, time 3 and a share of 0.7,
    // the way is 6 * (0.7 + 0.15) = 5.1.
    return velocity * time * (shareAtFullSpeed + 0.5f * (1.0f - shareAtFullSpeed));
}

}  // namespace

// Sets both return targets, so that either is valid before the first push records its own starting
// point.
void BlockSpirit::SetInitialPosition() { initialPosition = __initialIteractPosition = parentObject->Position(); }

void BlockSpirit::UpdateFinalPosition() {
    __finalPosition = initialPosition + Travelled(velocityOn, duration, 0.71f);
    PinMarker();
}

/// The marker is a part of the block, and would travel with it.
void BlockSpirit::PinMarker() {
    if (finalPositionObject) finalPositionObject->Object().SetPosition3({__finalPosition, 0.0f});
}

void BlockSpirit::RePositioning() {
    const bool driven = AreThereKinecteSpirit();
    if (setTriggerAnimation) setTriggerAnimation->SetFloatAnim(driven ? 1.0f : 0.0f);
    _state = driven ? ON : OFF;
    // Reckoned from the initial position and not from where the block stands, so repeated calls
    // lead to the same place.
    UpdateFinalPosition();
    if (!driven) return;
    rb2D->Object().SetPosition(__finalPosition);
    FreezeRb(true);
    // Moving the body has carried the marker along, so it is put back.
    PinMarker();
}

// Leaves the constraints alone, so a later step can set the block moving again.
void BlockSpirit::Halt() {
    rb2D->SetVelocity(Vec2(0.0f));
    rb2D->SetAngularVelocity(0.0f);
    PinMarker();
}

bool BlockSpirit::WouldCrushPlayer(Vec2 direction) const {
    return std::ranges::any_of(m_DistanceCheck,
                               [&](const Ref<DistanceCheck>& check) { return check->PerformRaycast(direction); });
}

bool BlockSpirit::IsLeftBehind() const {
    // The heroine is looked up only when the setting is on.
    return returnAfterInactivity &&
           Distance(Position(), LevelEditor::instance->player->Position()) > maxDistanceWithoutCharacter;
}

Routine BlockSpirit::MoveKineticBoxAnim() {
    _blockIfKineticMoving = true;
    co_await Seconds(waitIn);
    KineticCycle().Advance(ON);
    co_await Push();
    Halt();
    FreezeRb(true);
    if (sfx_Rising) sfx_Rising->Stop();

    // A continuous spirit stays in: the block remains frozen where the push ended, and only the
    // moving flag is released.
    if (type == SpiritObjectType::CONTINUOS) {
        _blockIfKineticMoving = false;
        co_return;
    }
    actionOnRemoveSpiritAfterTime.Raise(true);
    co_await Seconds(momentaneosTime);
    co_await Until([this] { return !IsPuttingIn(); });
    RemoveSpiritAfterTime(SpiritType::KINETIC);
    if (returnAfterInactivity) RePositioning();
}

Routine BlockSpirit::Push() {
    // Replaces the former constraints, so a block whose position was frozen can move again.
    rb2D->SetConstraints(BodyConstraints::FreezeRotation);
    const float pushTime = duration - _reduceTheDurationOnMoveIn;
    __initialIteractPosition = rb2D->Position();
    __finalPosition = __initialIteractPosition + Travelled(velocityOn, pushTime, 0.7f);

    // The push ends by time and not by place. With a push time of zero or less the loop is
    // skipped, which also keeps the division below from meeting a zero.
    for (float time = 0.0f; time < pushTime && !IsLeftBehind();) {
        const bool crushing = WouldCrushPlayer(velocityOn);
        if (sfx_Rising && !IsSlowerThan(kAudibleSpeed)) sfx_Rising->PlayIfSilent();
        if (CollisionDetect || crushing) {
            Halt();
        } else {
            rb2D->SetVelocity(velocityOn * accelerationCurve.Evaluate(time / pushTime));
            PinMarker();
        }
        // Time runs on while the block stands still, so an obstacle shortens the way. With the
        // heroine in danger it runs twice as fast: a push of 2 seconds that is held up by her
        // throughout ends after 1.
        time += (crushing ? 2.0f : 1.0f) * Time::kFixedStep;
        co_await NextFixedStep();
    }
}

Routine BlockSpirit::MoveKineticToinitialAnim() {
    _blockIfKineticMoving = true;
    co_await Seconds(waitOut);
    KineticCycle().Advance(OFF);
    rb2D->SetConstraints(BodyConstraints::FreezeRotation);
    _lastVelocity = rb2D->Velocity();

    if (useGravityCurve) {
        co_await Fall();
    } else {
        // Chosen after the delay and then kept for both the drive and the arrival.
        const Vec2 target = returnToInitialInteractPosition ? __initialIteractPosition : initialPosition;
        co_await DriveBackTo(target);
        ArriveAt(target);
    }
    _blockIfKineticMoving = false;
    actionOnReturnedToInitialPosition.Raise(true);
}

Routine BlockSpirit::Fall() {
    rb2D->SetVelocity({0.0f, -0.01f});
    rb2D->SetGravityScale(parentObject->gravityMultiplier);
    co_await Seconds(kShortestFall);
    co_await Until([this] { return rb2D->Velocity().y <= 0.01f; });
    FreezeRb(false);
}

Routine BlockSpirit::DriveBackTo(Vec2 target) {
    const float wholeWay = Distance(rb2D->Position(), target);
    float time = 0.0f;
    // A block that starts within the arrival distance skips the loop, so the whole way is never
    // zero where it divides.
    for (float left = wholeWay; left > kArrivalDistance; left = Distance(rb2D->Position(), target)) {
        const Vec2 direction = Normalized(target - rb2D->Position());
        if (WouldCrushPlayer(direction)) {
            Halt();
            co_await NextFixedStep();
            // The steps spent waiting for the heroine do not add to the time that releases the
            // lock below.
            continue;
        }
        Vec2 velocity = accelerationCurve.Evaluate(left / wholeWay) * velocityOff * direction;
        if (velocity.x <= 0.1f || velocity.y <= 0.1f) velocity *= 2.0f;
        // A fast block must not step over its target.
        rb2D->SetVelocity(ClampLength(velocity, left / Time::kFixedStep));
        PinMarker();

        co_await NextFixedStep();
        _lastVelocity = rb2D->Velocity();
        time += Time::kFixedStep;
        // Past the lock time the flag follows the speed: a block that still moves stays locked,
        // and one that gets stuck is released until it moves again.
        _blockIfKineticMoving = time < kReturnLockTime || !IsSlowerThan(0.1f);
    }
}

void BlockSpirit::ArriveAt(Vec2 target) {
    rb2D->Object().SetPosition(target);
    Halt();
    // Fixes the position as well if the block is to stay in the air; otherwise it may move freely
    // again.
    rb2D->SetConstraints(blockRigibody ? FreeSetting() | BodyConstraints::FreezePosition : FreeSetting());
    // A kinetic spirit may have been put in during the return, and then gravity stays as it is.
    if (!blockRigibody && !AreThereKinecteSpirit()) rb2D->SetGravityScale(parentObject->gravityMultiplier);
}
