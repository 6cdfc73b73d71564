/*
 * Runs a shake as a routine that contact with the player's collider starts and that advances one
 * step a frame. The trigger callbacks talk to it through `_actived` and `_time`, and Step chooses
 * the pattern and says whether to go on. `_time` is the one clock for shake, fade and pause, so
 * each change of phase has to reset it.
 */
#include "game/camera/shake_cam.h"

#include "engine/physics/collider.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"

REGISTER_COMPONENT(ShakeCam);

void ShakeCam::Describe(Schema<ShakeCam>& schema) {
    schema.Extends<CameraShake>();
    schema.Field("type", &ShakeCam::type);
    schema.Status("_actived", &ShakeCam::_actived);
}

// Uses the contact that lasts rather than the entry: a pause in play clears `_actived` and ends
// the routine, and the next contact starts it afresh.
void ShakeCam::OnTriggerStay(Collider& other) {
    if (_actived || !other.HasTag(tags::Player)) return;
    _actived = true;
    Restart(_updateCoroutine, LateUpdateCoroutine());
}

void ShakeCam::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    _actived = false;
    // StepContinuous now reads `_time` as the time since she left, which the fall is measured by.
    if (type == ShakeType::CONTINUOS) _time = 0.0f;
}

Routine ShakeCam::LateUpdateCoroutine() {
    _time = 0.0f;
    // Forgets the camera of the last shake, so that FollowView takes the current one and sets its
    // frequency again.
    shakeComp = nullptr;
    while (true) {
        const bool paused = !LevelEditor::IsPlaying();
        if (paused) {
            SetAmplitude(0.0f);
            _actived = false;
        }
        FollowView();
        const bool goesOn = Step();
        _time += Time::Delta();
        if (paused || !goesOn) co_return;
        co_await NextFrame();
    }
}

bool ShakeCam::Step() {
    switch (type) {
        case ShakeType::ONCE: return StepOnce();
        case ShakeType::CONTINUOS: return StepContinuous();
        case ShakeType::LOOP: return StepLoop();
    }
    return false;
}

bool ShakeCam::StepOnce() {
    // Leaving cuts the hold short but lets a rise finish: with `fadeIn` 1 and `duration` 5,
    // leaving at 2 moves the time to 6, where the fall begins.
    if (!_actived && _time > fadeIn && _time < HoldEnd()) _time = HoldEnd();
    Play(_time);
    return _time < End();
}

bool ShakeCam::StepContinuous() {
    if (!_actived) {
        Fall(_time);
        return _time <= fadeOut;
    }
    if (_time <= fadeIn) Rise(_time);
    return true;
}

bool ShakeCam::StepLoop() {
    if (_wait) {
        if (_time <= waitTime) return _actived;
        _time = 0.0f;
        _wait = false;
        // With no fade the rise is this one instant, which the next frame would miss.
        Rise(_time);
        return true;
    }
    if (StepOnce()) return true;
    _wait = true;
    _time = 0.0f;
    // Out of the zone the loop ends here rather than going into its pause.
    return _actived;
}
