/*
 * Turns the position of a pulled handle into an on or off state. SetLever takes each step of the
 * pull and switches at the ends, AnimLever lets the handle run to the end that `activated` calls
 * for, and WaitToDesactive turns a timed lever off again. The rotation and the music follow
 * through MoveHandle, while the target is told through DriveTarget.
 */
#include "game/puzzles/activation/lever_behavior.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/framework/objects.h"

REGISTER_COMPONENT(LeverBehavior);

namespace {

constexpr Color kUsableLamp{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kUnpoweredLamp{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kMusicRange = 10.0f;

}  // namespace

void LeverBehavior::Describe(Schema<LeverBehavior>& schema) {
    using Self = LeverBehavior;
    schema.Extends<ActivatedObject>();
    schema.Field("parentObject", &Self::parentObject);
    schema.Field("objectsToDoAction", &Self::objectsToDoAction);
    schema.Field("leverUp", &Self::leverUp).Required();
    schema.Field("value", &Self::value);
    schema.Field("activated", &Self::activated);
    schema.Field("followObject", &Self::followObject);
    schema.Field("needEnergyToWork", &Self::needEnergyToWork);
    schema.Field("waterLevelTime", &Self::waterLevelTime);
    schema.Field("buttonActive", &Self::buttonActive).Required();
    schema.Field("animTime", &Self::animTime);
    schema.Field("blockinteract", &Self::blockinteract);
    schema.Field("loopSFX", &Self::loopSFX).Required();
    schema.Field("minAngle", &Self::minAngle);
    schema.Field("maxAngle", &Self::maxAngle);
    schema.Field("musicFactory", &Self::musicFactory);
    schema.Field("onStartInteract", &Self::onStartInteract);
    schema.Field("onFinishInteract", &Self::onFinishInteract);
    schema.Operation("SetLever", &Self::SetLever);
    schema.Operation("AnimLever", &Self::AnimLever);
    schema.Operation("ResetLever", &Self::ResetLever);
    schema.Operation("SetNeedEnergy", &Self::SetNeedEnergy);
}

void LeverBehavior::SetNeedEnergy(bool need) {
    needEnergyToWork = need;
    ShowLamp();
}

void LeverBehavior::CheckEnergyWithReceiver(bool onEnergy) {
    // The base goes first, because the lamp's colour is read from the `_onEnergy` that it updates.
    ActivatedObject::CheckEnergyWithReceiver(onEnergy);
    ShowLamp();
}

void LeverBehavior::ShowLamp() { buttonActive->color = IsUsable() ? kUsableLamp : kUnpoweredLamp; }

void LeverBehavior::SetLever(float position) {
    // A handle still running by itself would go on overwriting `value` against her pull.
    __runOnRoutine.Stop();
    // This has to be compared before MoveHandle overwrites `value`: the loop sounds only while the
    // steps differ, and a step to the same place silences it.
    if (position == value) {
        loopSFX->Stop();
    } else {
        loopSFX->PlayIfSilent();
    }
    onStartInteract.Raise(true);
    MoveHandle(position);

    // The test of `activated` makes each end switch once, however many steps arrive there. Power
    // is needed to switch on but not to switch off. A lever held at 1 without power switches at
    // the first step that comes after the power does.
    if (value >= 1.0f && !activated && IsUsable()) {
        Switch(true);
        if (waterLevelTime > 0.0f) Restart(__waitToDesactiveCoroutine, WaitToDesactive());
    } else if (value <= 0.0f && activated) {
        Switch(false);
    }
}

void LeverBehavior::MoveHandle(float position) {
    value = position;
    // The angles go in reversed because 0 is the off end: with 45 and -45, a value of 0 gives 45,
    // 0.5 gives 0 and 1 gives -45.
    leverUp->Object().SetRotation(Lerp(maxAngle, minAngle, value));
    if (musicFactory) musicFactory->ChangeMusicSpecificParameters(AudioController::kSubSection, value * kMusicRange);
}

void LeverBehavior::Switch(bool on) {
    activated = on;
    // A step may overshoot, say to 1.02, and this brings the stored value back to the exact end.
    value = on ? 1.0f : 0.0f;
    loopSFX->Stop();
    (on ? DoActionOnActivate : DoActionOnDesactivate).Raise(true);
    DriveTarget(on);
}

void LeverBehavior::DriveTarget(bool on) {
    if (objectsToDoAction) objectsToDoAction->Activate(on);
}

void LeverBehavior::AnimLever() {
    onFinishInteract.Raise(true);
    Restart(__runOnRoutine, AnimLeverCoroutine());
}

Routine LeverBehavior::AnimLeverCoroutine() {
    blockinteract = true;
    // A whole travel takes one second, however long her pull takes.
    for (float progress = activated ? value : 1.0f - value; progress < 1.0f; progress += Time::Delta()) {
        // `progress` is the share of the way to the wanted end, so it is mirrored when the lever
        // is off: let go at 0.3, it starts at 0.7, shows 0.3 and has 0.3 seconds left to run.
        MoveHandle(activated ? progress : 1.0f - progress);
        co_await NextFrame();
    }
    loopSFX->Stop();
    // The loop stops short of the end, so the handle is put exactly there before the event is
    // raised.
    MoveHandle(activated ? 1.0f : 0.0f);
    (activated ? DoActionOnActivate : DoActionOnDesactivate).Raise(true);
    blockinteract = false;
}

Routine LeverBehavior::WaitToDesactive() {
    blockinteract = true;
    co_await Seconds(waterLevelTime);
    loopSFX->Stop();
    // She may have got hold of it and pushed it back meanwhile, and the target counts its calls.
    if (std::exchange(activated, false)) DriveTarget(false);
    // The state is off by now, so the handle runs back towards 0, and that run raises
    // DoActionOnDesactivate when it settles. It does not call the target, which is why that was
    // done above.
    AnimLever();
}

void LeverBehavior::ResetLever() {
    activated = false;
    MoveHandle(0.0f);
}
