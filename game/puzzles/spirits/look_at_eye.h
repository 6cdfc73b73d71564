#pragma once

#include "engine/scene/component.h"

/// Turns an eye so that its underside faces a target. Its owner steps it.
class LookAtEye : public Component {
public:
    static void Describe(Schema<LookAtEye>& schema);

    void UpdateScript();

private:
    Ref<SceneObject> target;
    /// With the target this near on both axes, the eye stands upright.
    float startDistance = 0.05f;
    bool enable = true;

    Vec2 localPos{0.0f};
};
