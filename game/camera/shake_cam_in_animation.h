#pragma once

#include "game/camera/camera_shake.h"

/// One shake of the view, fired by a clip, an event or a falling prop.
class ShakeCamInAnimation : public CameraShake {
public:
    static void Describe(Schema<ShakeCamInAnimation>& schema);

    /// Does nothing while the object is off the screen.
    void ShakeCam();

private:
    Routine Shake();

    RoutineHandle _shakeCoroutine;
};
