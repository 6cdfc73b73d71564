#pragma once

#include <vector>

#include "engine/render/light.h"

class EnergyReceiver;
class Objects;

/// A lamp. If it needs energy it fades in and out with its receiver, and switches its objects at the end of each fade.
class LightObject : public Component {
public:
    static void Describe(Schema<LightObject>& schema);

    void SetNeedEnergy(bool value);
    void SetIntencity(float value);
    void SetShadowIntencity(float value);
    void ChangeColor(Color value);
    /// Shows or hides the object of one of its lights.
    void SerTargetLayer(int index, bool active);

protected:
    void OnEnable() override;

    template <class T>
    void SetOnLights(T Light::* field, T value) {
        for (const Ref<Light>& light : lightScript) (*light).*field = value;
    }

private:
    void CheckEnergyWithReceiver(bool powered);
    Routine LightOnAnim() { return Fade(0.0f, true); }
    Routine LightOffAnim() { return Fade(lightScript.empty() ? 0.0f : lightScript.front()->intensity, false); }
    Routine Fade(float from, bool on);

    std::vector<Ref<Light>> lightScript;
    float intencity = 1.0f;
    float shadowIntencity = 0.9f;
    Color color = kWhite;
    std::vector<Ref<SceneObject>> objetcsToActive;
    Ref<EnergyReceiver> energyReceiver;
    Ref<Objects> energyReceiverObject;
    bool needEnergy = false;

    bool _onEnergy = false;
    RoutineHandle lightOnOffCoroutine;
};
