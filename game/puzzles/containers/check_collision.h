#pragma once

#include "engine/scene/component.h"

class BoxCollider;

/// A zone that reports blocks coming in with a kinetic spirit inside, and every spirit container that leaves.
class CheckCollision : public Component {
public:
    Ref<BoxCollider> cc;
    // Both carry the container's object.
    Event<SceneObject*> OnZoneEnter;
    Event<SceneObject*> OnZoneExit;

private:
    void OnLoaded() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
