#pragma once

#include <vector>

#include "engine/scene/component.h"

class LightDetection;
class RigidBody;

/// Sticky goop. Bodies in its trigger are held fast until its meter reads enough light; then it lets them all go and
/// deactivates its object.
class GoopBehavior : public Component {
public:
    static void Describe(Schema<GoopBehavior>& schema);

    void CheckLight();
    /// Forgets the bodies without freeing them.
    void ResetList() { _connectedRigibody.clear(); }

private:
    void OnEnable() override;
    void OnTriggerStay(Collider& other) override;

    Ref<LightDetection> lightDetection;
    /// The reading, from 0 to 1, above which it lets go.
    float lightSensibility = 0.0f;
    LayerMask canStopLayer;
    /// For the look and the sound of letting go.
    SceneEvent<> onRelease;

    std::vector<Ref<RigidBody>> _connectedRigibody;
};
