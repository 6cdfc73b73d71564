#pragma once

#include "game/puzzles/activation/activated_object.h"

class AudioController;
class SoundEmitter;
class SpriteRenderer;

/// A lever that the heroine pulls over. It switches its target at either end of its travel. Its own two events are
/// raised then, and again whenever the handle has settled after she lets go.
class LeverBehavior : public ActivatedObject {
public:
    static void Describe(Schema<LeverBehavior>& schema);

    /// One step of her pull, to a place from 0 (off) to 1 (on).
    void SetLever(float position);
    /// Lets the handle run to the end that matches the lever's state.
    void AnimLever();
    /// Off at once, and nothing is told.
    void ResetLever();
    void SetNeedEnergy(bool need);
    void CheckEnergyWithReceiver(bool onEnergy) override;

    float value = 0.0f;
    bool activated = false;
    /// The seconds that a full pull takes her.
    float animTime = 4.0f;
    /// It is running by itself, and she cannot take hold.
    bool blockinteract = false;

private:
    void Awake() override { SetNeedEnergy(needEnergyToWork); }

    bool IsUsable() const { return !needEnergyToWork || _onEnergy; }
    void ShowLamp();
    void MoveHandle(float position);
    void Switch(bool on);
    void DriveTarget(bool on);
    Routine AnimLeverCoroutine();
    Routine WaitToDesactive();

    Ref<Objects> objectsToDoAction;
    Ref<SpriteRenderer> leverUp;
    Ref<SpriteRenderer> buttonActive;
    Ref<SoundEmitter> loopSFX;
    /// Its sub-section follows the handle, from 0 to 10.
    Ref<AudioController> musicFactory;
    bool needEnergyToWork = false;
    /// Above 0, the seconds after which it switches itself off again.
    float waterLevelTime = 0.0f;
    float minAngle = -45.0f;  // at the on end
    float maxAngle = 45.0f;
    DoSAction onStartInteract;
    DoSAction onFinishInteract;
    // Content may set these, but nothing depends on them.
    Ref<Objects> parentObject;
    bool followObject = false;

    RoutineHandle __waitToDesactiveCoroutine;
    RoutineHandle __runOnRoutine;
};
