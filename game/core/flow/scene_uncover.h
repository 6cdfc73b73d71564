#pragma once

#include "engine/scene/component.h"

/// Takes the loader's cover away, for a scene that has no controller to do it.
class SceneUncover : public Component {
public:
    static void Describe(Schema<SceneUncover>& schema);

private:
    void Start() override;

    float duration = 1.0f;
};
