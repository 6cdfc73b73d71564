#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Notices lights near it: colliders tagged "LightCollider" or "Energy" in its trigger. It is enabled exactly while
/// there is one, which is how others ask whether light is near.
class LightColliderDetection : public Component {
public:
    static void Describe(Schema<LightColliderDetection>& schema);

    /// Whether the middle of the nearest light is within `ReachDistance`.
    bool ReachedDistance();
    void ResetLightList() { lights.clear(); }
    /// The light that came first, or nothing.
    SceneObject* GetLightSource() const { return m_LightSource.Get(); }

    /// To the nearest light, at the last test.
    float Distance = 0.0f;
    float ReachDistance = 1.0f;
    SceneEvent<> OnLightDetectionEnter;
    SceneEvent<> OnLightDetectionExit;
    /// In every frame in which a light is within reach.
    SceneEvent<> OnLightDetectionReached;
    Ref<Collider> cc;

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<SceneObject> m_LightSource;
    std::vector<Ref<Collider>> lights;
};
