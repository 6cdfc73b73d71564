/*
 * Drives a group of lights together and lets a receiver's power fade them in or out. needEnergy
 * decides what rules the brightness: with it, power changes start the fades; without it, the
 * lights are set to intencity directly. _onEnergy records the last power state in both modes, so
 * that SetNeedEnergy can act on it.
 */
#include "game/puzzles/energy/light_object.h"

#include "game/core/framework/objects.h"
#include "game/puzzles/energy/energy_receiver.h"

REGISTER_COMPONENT(LightObject);

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void LightObject::Describe(Schema<LightObject>& schema) {
    schema.Field("lightScript", &LightObject::lightScript);
    schema.Field("intencity", &LightObject::intencity);
    schema.Field("shadowIntencity", &LightObject::shadowIntencity);
    schema.Field("color", &LightObject::color);
    schema.Field("objetcsToActive", &LightObject::objetcsToActive);
    schema.Field("energyReceiver", &LightObject::energyReceiver);
    schema.Field("energyReceiverObject", &LightObject::energyReceiverObject);
    schema.Field("needEnergy", &LightObject::needEnergy);
    schema.Operation("SetNeedEnergy", &LightObject::SetNeedEnergy);
    schema.Operation("SetIntencity", &LightObject::SetIntencity);
    schema.Operation("SetShadowIntencity", &LightObject::SetShadowIntencity);
    schema.Operation("ChangeColor", &LightObject::ChangeColor);
    schema.Operation("SerTargetLayer", &LightObject::SerTargetLayer);
}

void LightObject::OnEnable() {
    if (energyReceiver) energyReceiver->OnEnergy.AddWhileEnabled(this, &LightObject::CheckEnergyWithReceiver);
}

void LightObject::CheckEnergyWithReceiver(bool powered) {
    if (needEnergy && powered != _onEnergy) Restart(lightOnOffCoroutine, powered ? LightOnAnim() : LightOffAnim());
    _onEnergy = powered;
}

Routine LightObject::Fade(float from, bool on) {
    // The member intencity is read at each step, so a new value moves the target of a running
    // fade. From 0 towards 2, t = 0.5 gives 1.
    co_await Over(kFadeTime,
                  [=, this](float t) { SetOnLights(&Light::intensity, Lerp(from, on ? intencity : 0.0f, t)); });
    // Switched after the fade, so when the lights go out these objects stay active until it has
    // ended.
    for (const Ref<SceneObject>& object : objetcsToActive) object->SetActive(on);
}

void LightObject::SetNeedEnergy(bool value) {
    SetOnLights(&Light::intensity, value ? 0.0f : intencity);
    if (value && _onEnergy) Restart(lightOnOffCoroutine, LightOnAnim());
    needEnergy = value;
}

void LightObject::SetIntencity(float value) {
    intencity = value;
    // With needEnergy set, the value is only stored, for the next fade step to read.
    if (!needEnergy) SetOnLights(&Light::intensity, value);
}

void LightObject::SetShadowIntencity(float value) {
    shadowIntencity = value;
    SetOnLights(&Light::shadowStrength, value);
}

void LightObject::ChangeColor(Color value) {
    color = value;
    SetOnLights(&Light::color, value);
}

// The index is checked by at, so one outside the list fails instead of reading past its end.
void LightObject::SerTargetLayer(int index, bool active) { lightScript.at(index)->Object().SetActive(active); }
