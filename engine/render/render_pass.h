#pragma once

#include <string>

#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

class Camera;

enum class RenderPassEvent {
    /// Its renderers keep their places, and the copy is taken before the first of them.
    InSortingOrder,
    /// Its renderers are held back until everything else has been drawn.
    AfterTransparents,
};

/// Lets renderers show what has been drawn behind them. It costs nothing while none of them is in view.
/// Put it to work with RenderSystem::AddPass.
struct RenderPass {
    RenderPassEvent event = RenderPassEvent::AfterTransparents;
    /// The sampler under which its renderers' shaders find the copy of the picture; they read it at `vScreen`.
    std::string textureName;

    // Its renderers are those whose material has this `pass`, and those on these layers even if the camera's culling
    // mask leaves them out.
    std::string tag;
    LayerMask layers;

    /// With none, every camera.
    Ref<Camera> camera;
};
