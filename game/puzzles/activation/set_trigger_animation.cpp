/*
 * Drives one animator in two separate ways: by playing its on and off states, and by ramping a
 * blend value. PlayNormalizedAnimation mirrors the time of the current state so that a reversal
 * begins at the same pose, and keeps the optional sound in step. The blend has a single owner at a
 * time, the routine in _activeCoroutine, which PlayActive replaces and SetFloatAnim stops.
 */
#include "game/puzzles/activation/set_trigger_animation.h"

#include "engine/animation/animator.h"
#include "game/core/audio/set_audio_parameter.h"
#include "game/effects/play_particle.h"

REGISTER_COMPONENT(SetTriggerAnimation);

namespace {

// Both names must match the states in the animator, since they are passed to Play as they stand.
constexpr std::string_view kOn = "AnimOn";
constexpr std::string_view kOff = "AnimOff";

}  // namespace

void SetTriggerAnimation::Describe(Schema<SetTriggerAnimation>& schema) {
    using Self = SetTriggerAnimation;
    schema.Field("animator", &Self::animator).Required();
    schema.Field("_onAnimSpeed", &Self::_onAnimSpeed);
    schema.Field("_offAnimSpeed", &Self::_offAnimSpeed);
    schema.Field("_blendName", &Self::_blendName);
    schema.Field("_playParticles", &Self::_playParticles);
    schema.Field("setAudio", &Self::setAudio);
    schema.Status("blend", &Self::GetFloatAnim);
    schema.Operation("PlayNormalizedAnimation", &Self::PlayNormalizedAnimation);
    schema.Operation("PlayAnimOn", &Self::PlayAnimOn);
    schema.Operation("PlayAnimOff", &Self::PlayAnimOff);
    schema.Operation("JustPlayAnimOn", &Self::JustPlayAnimOn);
    schema.Operation("JustPlayAnimOff", &Self::JustPlayAnimOff);
    schema.Operation("GoToFinal", &Self::GoToFinal);
    schema.Operation("SetTriggerAnimState", &Self::SetTriggerAnimState);
    // A second name for the same method, so content may use either.
    schema.Operation("SetStateTrigger", &Self::SetTriggerAnimState);
    schema.Operation("SetFloatAnim", &Self::SetFloatAnim);
    schema.Operation("PlayActive", &Self::PlayActive);
}

void SetTriggerAnimation::PlayNormalizedAnimation(std::string_view state) {
    const Animator::StateInfo current = animator->CurrentState();
    // Returning before the speed is set leaves a state that already plays wholly untouched.
    if (current.IsName(state)) return;

    const bool on = state == kOn;
    // A time past 1 is cut to 1, so a state that has finished starts its opposite at 0. If AnimOn
    // has reached 0.3, AnimOff starts at 0.7, which is the same pose seen backwards.
    const float played = std::min(current.normalizedTime, 1.0f);
    animator->speed = on ? _onAnimSpeed : _offAnimSpeed;
    animator->Play(state, 0, 1.0f - played);

    if (!setAudio) return;
    setAudio->SetSpeedOn(_onAnimSpeed);
    setAudio->SetSpeedOff(_offAnimSpeed);
    // Both calls get the pose as measured along AnimOn. Turning off at 0.3 of AnimOn passes 0.3,
    // though the off state itself starts at 0.7.
    if (on) {
        setAudio->PlayOn(1.0f - played);
    } else {
        setAudio->PlayOff(played);
    }
}

void SetTriggerAnimation::PlayAnimOn() { PlayNormalizedAnimation(kOn); }

void SetTriggerAnimation::PlayAnimOff() { PlayNormalizedAnimation(kOff); }

void SetTriggerAnimation::JustPlayAnimOn() { animator->Play(kOn, 0); }

void SetTriggerAnimation::JustPlayAnimOff() { animator->Play(kOff, 0); }

void SetTriggerAnimation::GoToFinal(std::string_view state) { animator->Play(state, 0, 1.0f); }

void SetTriggerAnimation::SetTriggerAnimState(std::string_view trigger) {
    animator->SetTrigger(trigger);
    // The routine gets a string of its own, because the caller's view may be gone by the end of
    // the frame.
    StartRoutine(ResetAtEndOfFrame(std::string(trigger)));
}

Routine SetTriggerAnimation::ResetAtEndOfFrame(std::string trigger) {
    co_await EndOfFrame();
    animator->ResetTrigger(trigger);
}

float SetTriggerAnimation::GetFloatAnim() const { return animator->GetFloat(_blendName); }

void SetTriggerAnimation::SetFloatAnim(float value) {
    // A ramp left running would overwrite this value on its next frame.
    _activeCoroutine.Stop();
    animator->SetFloat(_blendName, value);
}

void SetTriggerAnimation::PlayActive(bool active) { Restart(_activeCoroutine, RampBlend(active)); }

Routine SetTriggerAnimation::RampBlend(bool active) {
    const float target = active ? 1.0f : 0.0f;
    // The ramp starts from the present blend, so a change of direction halfway does not jump. It
    // needs an _onAnimSpeed above 0 to get anywhere: at 2, going from 0.25 to 1 takes about 0.375
    // seconds.
    for (float value = GetFloatAnim(); value != target;) {
        co_await NextFrame();
        value = MoveTowards(value, target, Time::Delta() * _onAnimSpeed);
        animator->SetFloat(_blendName, value);
    }
    // Reached only when the ramp down has run its course; one that is stopped or replaced leaves
    // the particles playing.
    if (!active && _playParticles) _playParticles->StopAllParticles();
}
