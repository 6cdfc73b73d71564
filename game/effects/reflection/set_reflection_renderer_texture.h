#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

/// Gives a reflection camera's texture the size of the screen.
class SetReflectionRendererTexture : public Component {
public:
    static void Describe(Schema<SetReflectionRendererTexture>& schema);

private:
    void OnLoaded() override { Require(renderTexture != nullptr, "needs a renderTexture"); }
    void Start() override;

    std::shared_ptr<RenderTexture> renderTexture;
};
