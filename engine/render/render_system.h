#pragma once

#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "engine/render/view_builder.h"
#include "engine/scene/system.h"

/// The picture's part in the frame: the camera rig, what the cameras see, and drawing. With no window it draws, and
/// makes a graphics context, only when it is asked for pixels.
class RenderSystem : public Service<RenderSystem> {
public:
    RenderSystem();

    /// Draws the world and the overlays as they stand. When the world reads ahead, as a window does, art whose pixels
    /// are still on their way to the device is left out for now. The picture is good until the next capture.
    const Picture& Capture(glm::ivec2 size = Screen::kDefaultSize);

    /// The pass works until its owner is disabled.
    void AddPass(Component& owner, RenderPass pass);
    /// Art drawn over the scene that comes back just when a stall would show, such as the loading screen's. In a
    /// following frame, where a window or reading ahead draws, its programs and pages are made as it is drawn, and
    /// from then on they are kept.
    void KeepReady(DrawList art, Asset<Material> material);

    /// All of drawing the main camera that comes before the graphics device. It is good until the next drawing.
    const View& BuildMainView(glm::ivec2 size);

    // For the engine's own components.
    void DrawToTexture(const Camera& camera);
    RendererIndex& Renderers() { return _renderers; }
    ShaderValues& GlobalValues() { return _globalValues; }
    /// Scaled seconds, exact enough to subtract after hours of play.
    double Now() const { return _now; }
    /// For randomness that play does not depend on, and that must leave the world's stream alone.
    uint32_t NextSeed() { return _seed = _seed * 1664525u + 1013904223u; }

private:
    struct OwnedPass {
        EntityId ownerEnabled;
        RenderPass pass;
    };

    void BeginFrame() override;
    void Settle() override;
    void Draw() override;

    /// One a frame: the art kept ready, then, while a scene loads, the programs that the device expects, and the first
    /// time all there are.
    void MakeShaders();
    /// Builds the main view and the overlay, and draws the render textures that they show.
    const View& PrepareScreen(glm::ivec2 size);
    std::span<const RenderPass* const> PassesOf(const Camera* camera);

    RendererIndex _renderers;
    ViewBuilder _screenView{_renderers};
    ViewBuilder _textureView{_renderers};
    DrawList _overlay;
    ShaderValues _globalValues;
    std::vector<OwnedPass> _passes;
    struct KeptArt {
        DrawList art;
        /// Held until the art is drawn.
        Asset<Material> material;
    };
    std::vector<KeptArt> _keptReady;
    std::vector<const RenderPass*> _cameraPasses;
    std::vector<Renderer*> _seen;
    size_t _picturesReadingAhead = 0;
    bool _expectsAllMaterials = true;
    double _now = 0.0;
    uint32_t _seed;
};
