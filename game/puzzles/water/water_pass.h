#pragma once

#include "engine/render/render_pass.h"

/// Draws the renderers whose material is tagged "WaterPass", and gives them what lies behind as "_MainRender".
struct WaterPass : RenderPass {
    static constexpr const char* shaderTag = "WaterPass";
    static constexpr const char* colorRT = "_MainRender";

    explicit WaterPass(RenderPassEvent when) : RenderPass{.event = when, .textureName = colorRT, .tag = shaderTag} {}
};
