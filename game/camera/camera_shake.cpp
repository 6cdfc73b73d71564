/*
 * Turns a time since the start of a shake into a noise amplitude and writes it to the virtual
 * camera held in `shakeComp`. Derived classes keep the clock and call FollowView before Play, Rise
 * or Fall, because SetAmplitude does nothing while no camera is held.
 */
#include "game/camera/camera_shake.h"

#include "engine/render/camera_brain.h"
#include "game/core/framework/level_editor.h"

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Field("amplitueGain", &CameraShake::amplitueGain);
    schema.Field("frequncyGain", &CameraShake::frequncyGain);
    schema.Field("duration", &CameraShake::duration);
    schema.Field("waitTime", &CameraShake::waitTime);
    schema.Field("fadeIn", &CameraShake::fadeIn);
    schema.Field("fadeOut", &CameraShake::fadeOut);
}

void CameraShake::FollowView() {
    VirtualCamera* active = LevelEditor::instance->mainCamBrain->ActiveCamera();
    if (!active || shakeComp == active) return;
    // The old camera is left at zero, or it would still be shaking when the view came back to it.
    if (shakeComp) active->amplitudeGain = std::exchange(shakeComp->amplitudeGain, 0.0f);
    active->frequencyGain = frequncyGain;
    shakeComp = active;
}

void CameraShake::SetAmplitude(float amplitude) {
    if (shakeComp) shakeComp->amplitudeGain = amplitude;
}

void CameraShake::Rise(float time) { SetAmplitude(Lerp(0.0f, amplitueGain, Progress(time, fadeIn))); }

void CameraShake::Fall(float time) { SetAmplitude(Lerp(amplitueGain, 0.0f, Progress(time, fadeOut))); }

void CameraShake::Play(float time) {
    // Tested first, so that a `fadeOut` of 0 never reaches Fall. With `fadeIn` 1, `duration` 2 and
    // `fadeOut` 1, the amplitude rises until 1, holds until 3 and is zero from 4.
    if (time >= End()) {
        SetAmplitude(0.0f);
    } else if (time > HoldEnd()) {
        Fall(time - HoldEnd());
    } else if (time <= fadeIn) {
        Rise(time);
    }
}
