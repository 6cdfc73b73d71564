#pragma once

#include "engine/scene/curve.h"
#include "game/puzzles/activation/activated_object.h"

class RigidBody;
class SoundEmitter;

/// Drives a platform out, rests it, and drives it back, for as long as it is switched on. A loop that has begun is
/// always finished.
class ElevatorBehavior : public ActivatedObject {
public:
    /// Whether the running sound is going.
    enum class ELEVATOR_STATES { ON, OFF };

    static void Describe(Schema<ElevatorBehavior>& schema);

    void DoAction(bool active) override;
    void ResetObject();
    void GoToFinal();
    /// Keeps the marker where the outward move is expected to end.
    void UpdateFinalPosition();

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    float HalfLoop() const { return 0.5f * timeToLoop; }
    bool HasFinishedLoop() const { return _time >= timeToLoop; }
    void Brake();
    void Rest();
    void TurnGears();
    void SetSound(ELEVATOR_STATES state);

    Ref<RigidBody> rb;
    Ref<Objects> finalPosition;
    Ref<SoundEmitter> sfx_SOUND;

    /// Seconds out and back, without the rest at the far end.
    float timeToLoop = 10.0f;
    float waitTime = 3.0f;
    bool brakeAtTheEnd = false;
    /// The share of full speed, over each half of the loop.
    Curve accelerationCurve;
    Vec2 velocityOn{0.0f};
    /// Applied negated.
    Vec2 velocityOff{0.0f};
    Vec3 finalPositionVector{0.0f};

    std::vector<Ref<SceneObject>> gear;
    /// How far the gears have turned: out from 0 to 1, and back from 1 to 2.
    Curve animationCurveLerp;
    float initialGearRotation = 0.0f;
    float finalGearRotation = 0.0f;

    ELEVATOR_STATES _state = ELEVATOR_STATES::OFF;
    Vec2 _initialPosition{0.0f};
    Vec2 _finalPosition{0.0f};
    float _time = 0.0f;
    float _restedTime = 0.0f;
    bool _wait = true;
};
