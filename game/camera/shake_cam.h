#pragma once

#include "game/camera/camera_shake.h"

enum class ShakeType { ONCE, CONTINUOS, LOOP };

/// A zone that shakes the view while the heroine is in it: once, without a break, or again after each `waitTime`.
class ShakeCam : public CameraShake {
public:
    static void Describe(Schema<ShakeCam>& schema);

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine LateUpdateCoroutine();
    // One frame of each pattern. False once the shake is over.
    bool Step();
    bool StepOnce();
    bool StepContinuous();
    bool StepLoop();

    ShakeType type = ShakeType::ONCE;

    /// The heroine is inside.
    bool _actived = false;
    /// A loop is in its pause.
    bool _wait = false;
    float _time = 0.0f;
    RoutineHandle _updateCoroutine;
};
