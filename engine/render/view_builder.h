#pragma once

#include <vector>

#include "engine/render/render_pass.h"
#include "engine/render/renderer_index.h"
#include "engine/render/view.h"

class ShadowCaster;
class Volume;

/// Gathers what a camera sees into a View. It keeps its memory, so that a steady frame allocates nothing.
class ViewBuilder {
public:
    explicit ViewBuilder(RendererIndex& renderers) : _renderers(renderers) {}

    /// With no camera the view is black. It is good until the next call.
    const View& Build(const Camera* camera, Vec2 pixelSize, std::span<const RenderPass* const> passes);
    /// Starts reading the pages of what lies just out of the last view, and has the device make its shaders, so that
    /// they are ready when the camera gets there. Only every `shares`th renderer from the `share`th: finding their
    /// pages means drawing them, which costs too much to do for all in one picture.
    void ReadAheadAround(LayerMask layers, size_t share = 0, size_t shares = 1);

private:
    struct Item {
        Renderer* renderer;
        const RenderPass* pass;
        bool heldBack;
        float z;
    };

    void CollectItems(const Camera& camera, std::span<const RenderPass* const> passes);
    void DrawItems();
    void FindAmbientLight();
    void CollectLights();
    void CastShadows();
    void BlendVolumes();

    RendererIndex& _renderers;
    View _view;
    std::vector<Renderer*> _found;
    std::vector<Item> _items;
    std::vector<std::pair<const ShadowCaster*, Rect>> _casters;
    std::vector<const Volume*> _volumes;
    std::vector<Renderer*> _around;
    DrawList _aroundList;
};
