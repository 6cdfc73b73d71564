/*
 * Plays one whole shake from start to end as a routine, provided the object is on the screen when
 * ShakeCam is called.
 */
#include "game/camera/shake_cam_in_animation.h"

#include "engine/render/camera.h"
#include "game/core/framework/level_editor.h"

REGISTER_COMPONENT(ShakeCamInAnimation);

void ShakeCamInAnimation::Describe(Schema<ShakeCamInAnimation>& schema) {
    schema.Extends<CameraShake>();
    schema.Operation("ShakeCam", &ShakeCamInAnimation::ShakeCam);
}

void ShakeCamInAnimation::ShakeCam() {
    const Camera& camera = *LevelEditor::instance->mainCam;
    const Vec2 pixel = camera.WorldToScreen(Position());
    const Vec2 screen = camera.PixelSize();
    // Tests the object's position only, so one whose centre is just past the edge does not shake
    // the view.
    const bool onScreen = pixel.x > 0.0f && pixel.y > 0.0f && pixel.x < screen.x && pixel.y < screen.y;
    if (onScreen) _shakeCoroutine = StartRoutine(Shake());
}

Routine ShakeCamInAnimation::Shake() {
    shakeComp = nullptr;
    for (float time = 0.0f; time <= End();) {
        if (!LevelEditor::IsPlaying()) SetAmplitude(0.0f);
        FollowView();
        Play(time);
        time += Time::Delta();
        co_await NextFrame();
    }
    // The loop can end without Play reaching its zero: with End() at 1, a step at 0.98 may be
    // followed by 1.01, which leaves the loop first.
    SetAmplitude(0.0f);
    _shakeCoroutine.Stop();
}
