#pragma once

#include "engine/scene/component.h"

class Light;

/// Keeps a prop alive: it swings about its pivot, swells, and brightens a light, all on one slow wave. Each takes its
/// phase from where it stands, so that no two move together.
class IdleMotion : public Component {
public:
    static void Describe(Schema<IdleMotion>& schema);

private:
    void Awake() override;
    void Update() override;

    float period = 4.0f;  // seconds
    float swing = 0.0f;   // degrees either way
    float spin = 0.0f;    // degrees a second, on top of the wave
    float swell = 0.0f;   // a share of its scale, either way
    Ref<Light> light;
    float lightSwell = 0.0f;  // a share of the light's intensity, either way

    float _phase = 0.0f;
    float _restRotation = 0.0f;
    Vec3 _restScale{1.0f};
    float _restIntensity = 0.0f;
};
