#pragma once

#include "game/puzzles/activation/activated_object.h"

/// Raises a body of water when it is switched on, and lowers it when it is switched off. The bottom stays where it is.
/// It follows each switch, whatever the count of them.
class WaterBehavior : public ActivatedObject {
public:
    static void Describe(Schema<WaterBehavior>& schema);

    void DoAction(bool active) override;
    /// Moves the marker to the top of the risen water.
    void SetFinalDebugPosition();

    float GetTimeToStart() const { return timeToStart; }
    float GetSpeed() const { return waterSpeed; }
    float GetIncreaseLevel() const { return increaseLevel; }
    void SetTimeToStart(float time) { Tune(timeToStart, time); }
    void SetWaterSpeed(float duration) { Tune(waterSpeed, duration); }
    void SetIncreaseLevel(float level) { Tune(increaseLevel, level); }

private:
    void Awake() override;
    void OnEnable() override;

    void Tune(float& field, float value);
    Routine WaterIncreaseLevelAnim();
    Routine WaterDecreaseLevelAnim();
    Routine EaseTo(Vec3 scale, Vec3 position);

    /// On this same object.
    Ref<Objects> thisObject;
    float timeToStart = 1.0f;
    /// How long a change takes, in seconds.
    float waterSpeed = 2.0f;
    /// The risen height, as a multiple of the height at rest.
    float increaseLevel = 2.0f;
    Ref<SceneObject> debugFinalLevel;

    Vec3 _initialScale{0.0f};
    Vec3 _initialPosition{0.0f};
    RoutineHandle _waterLevelCoroutine;
};
