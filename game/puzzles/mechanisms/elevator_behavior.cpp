/*
 * Runs a platform's loop from one clock, `_time`, which FixedUpdate advances and turns into a
 * velocity on the body. The first half of the loop goes out and the second comes back, with
 * `_wait` holding the clock between them. Update ends the rest, drives sound and gears, and sets
 * the clock back to 0 for the next loop while the power is on. A clock at `timeToLoop` means
 * parked at home, and 0 means ready to leave.
 */
#include "game/puzzles/mechanisms/elevator_behavior.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/rigid_body.h"
#include "game/core/framework/objects.h"

REGISTER_COMPONENT(ElevatorBehavior);

using enum ElevatorBehavior::ELEVATOR_STATES;

namespace {

/// Seven tenths of the way at full speed, and the rest at half of it.
constexpr float kMeanSpeedShare = 0.7f + 0.5f * 0.3f;
constexpr int kMovingParameter = 0;

}  // namespace

void ElevatorBehavior::Describe(Schema<ElevatorBehavior>& schema) {
    using Self = ElevatorBehavior;
    schema.Extends<ActivatedObject>();
    schema.Field("rb", &Self::rb).Required();
    schema.Field("finalPosition", &Self::finalPosition).Required();
    schema.Field("timeToLoop", &Self::timeToLoop);
    schema.Field("waitTime", &Self::waitTime);
    schema.Field("brakeAtTheEnd", &Self::brakeAtTheEnd);
    schema.Field("animationCurveLerp", &Self::animationCurveLerp);
    schema.Field("gear", &Self::gear);
    schema.Field("initialGearRotation", &Self::initialGearRotation);
    schema.Field("finalGearRotation", &Self::finalGearRotation);
    schema.Field("accelerationCurve", &Self::accelerationCurve);
    schema.Field("velocityOn", &Self::velocityOn);
    schema.Field("velocityOff", &Self::velocityOff);
    schema.Field("sfx_SOUND", &Self::sfx_SOUND).Required();
    schema.Field("finalPositionVector", &Self::finalPositionVector);
    schema.Status("_state", &Self::_state);
    schema.Status("_wait", &Self::_wait);
    schema.Operation("ResetObject", &Self::ResetObject);
    schema.Operation("GoToFinal", &Self::GoToFinal);
}

void ElevatorBehavior::Awake() {
    ActivatedObject::Awake();
    _initialPosition = rb->Position();
    UpdateFinalPosition();
}

void ElevatorBehavior::UpdateFinalPosition() {
    // With `velocityOn` at (0, 2) and a loop of 10 seconds, the marker lands 2 * 5 * 0.85 = 8.5
    // above the start. The platform itself goes where the curve and the steps take it.
    _finalPosition = _initialPosition + velocityOn * HalfLoop() * kMeanSpeedShare;
    if (finalPosition->Position() != _finalPosition) finalPosition->SetPosition({_finalPosition, 0.0f});
}

void ElevatorBehavior::DoAction(bool active) {
    ActivatedObject::DoAction(active);
    if (!_activated) return;
    if (HasFinishedLoop()) _time = 0.0f;
    // A loop under way, or resting at the far end, has a clock above 0 and is left alone. From
    // home the rest counts as already served, so the next Update releases the platform without a
    // wait.
    if (_time != 0.0f) return;
    _wait = true;
    _restedTime = waitTime;
}

void ElevatorBehavior::ResetObject() {
    rb->Object().SetPosition3({_initialPosition, 0.0f});
    rb->SetVelocity(Vec2(0.0f));
    finalPosition->SetPosition({_finalPosition, 0.0f});
    _activated = false;
    _state = OFF;
    sfx_SOUND->SetParameter(kMovingParameter, 1.0f);
    sfx_SOUND->Stop();
    // With the power off and the clock at 0, the next Rest parks the platform instead of starting
    // a loop.
    _time = _restedTime = 0.0f;
    _wait = true;
}

void ElevatorBehavior::GoToFinal() { rb->Object().SetPosition3(finalPositionVector); }

void ElevatorBehavior::FixedUpdate() {
    if (_wait || HasFinishedLoop()) return;
    const bool outward = _time < HalfLoop();
    _time += Time::kFixedStep;
    if (!outward) {
        // The clock is in its second half here, so 7.5 of 10 seconds reads the curve at 7.5 / 5 -
        // 1 = 0.5.
        rb->SetVelocity(-velocityOff * accelerationCurve.Evaluate(_time / HalfLoop() - 1.0f));
        return;
    }
    rb->SetVelocity(velocityOn * accelerationCurve.Evaluate(_time / HalfLoop()));
    if (_time < HalfLoop()) return;
    // Both halves must take the same steps, or the platform would creep from loop to loop.
    _time = HalfLoop();
    _wait = true;
    _restedTime = 0.0f;
    if (brakeAtTheEnd) Brake();
}

void ElevatorBehavior::Brake() {
    SetSound(OFF);
    rb->SetVelocity(Vec2(0.0f));
    rb->SetConstraints(BodyConstraints::FreezeAll);
    DoActionOnDesactivate.Raise(true);
}

void ElevatorBehavior::Update() {
    if (_wait) {
        Rest();
    } else {
        // A platform that is braked, or home with the power off, must not go on rumbling.
        const bool standing = rb->Constraints() == BodyConstraints::FreezeAll || (HasFinishedLoop() && !_activated);
        if (standing) {
            SetSound(OFF);
        } else if (_activated) {
            SetSound(ON);
        }
        if (!HasFinishedLoop()) TurnGears();
    }
    if (_activated && HasFinishedLoop()) _time = 0.0f;
    UpdateFinalPosition();
}

void ElevatorBehavior::Rest() {
    SetSound(OFF);
    if (_restedTime >= waitTime) _wait = false;
    _restedTime += Time::Delta();
    // Without power no loop may begin, so the clock is put at its end, where FixedUpdate does
    // nothing.
    if (!_activated && _time == 0.0f) _time = timeToLoop;
}

void ElevatorBehavior::TurnGears() {
    const float turned = animationCurveLerp.Evaluate(_time / HalfLoop());
    // On the way back the curve's value is taken from 1: between angles 0 and 90, a value of 0.25
    // gives 67.5 degrees.
    const float angle = Lerp(initialGearRotation, finalGearRotation, _time < HalfLoop() ? turned : 1.0f - turned);
    for (const Ref<SceneObject>& wheel : gear) wheel->SetLocalRotation(angle);
}

void ElevatorBehavior::SetSound(ELEVATOR_STATES state) {
    // Update asks for a state every frame; only a change may pass, or Play would be called again
    // and again.
    if (std::exchange(_state, state) == state) return;
    sfx_SOUND->SetParameter(kMovingParameter, state == ON ? 1.0f : 0.0f);
    if (state == ON) sfx_SOUND->Play();
}
