#pragma once

#include "engine/scene/component.h"

class CircleCollider;
class Light;

/// The circle by which light sensors notice Zizare. It is on while Zizare has any light.
class LightColliderZizare : public Component {
public:
    static void Describe(Schema<LightColliderZizare>& schema);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Light> light;
    Ref<CircleCollider> circle;
};
