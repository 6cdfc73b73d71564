#include "engine/ui/world_canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(WorldCanvas);

void WorldCanvas::Describe(Schema<WorldCanvas>& schema) { schema.Extends<Renderer>(); }

void WorldCanvas::OnLoaded() { Require(Get<RectTransform>() != nullptr, "needs a RectTransform"); }

Rect WorldCanvas::LocalBounds() const { return RectTransform::Of(Object()); }

void WorldCanvas::Draw(DrawList& list) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // In steps of a quarter of an octave, so that a zooming camera does not rasterise every glyph in every frame.
    const float exact = camera->PixelSize().y / (2.0f * camera->orthographicSize);
    const float pixelsPerUnit = std::exp2(std::ceil(4.0f * std::log2(exact)) / 4.0f);
    list.style.material = nullptr;
    Graphic::DrawTree(Object(), {list, Affine{}, pixelsPerUnit}, color);
}
