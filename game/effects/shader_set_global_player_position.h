#pragma once

#include "engine/scene/component.h"

/// Keeps the global "_TargetPosition" on an object, for the shaders that watch the heroine or answer to her.
class ShaderSetGlobalPlayerPosition : public Component {
public:
    static void Describe(Schema<ShaderSetGlobalPlayerPosition>& schema);

private:
    void Update() override;

    /// Its own object, if left out.
    Ref<SceneObject> useThisTrasform;
};
