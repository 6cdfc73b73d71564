/*
 * Walks a tree of objects and has each live graphic draw itself, multiplying opacity on the way
 * down. DrawTree first takes in the groups above the root, which the walk itself would not meet.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.ExecutionOrder(kEngineOrder - 2);
    schema.Field("color", &Graphic::color);
    schema.Field("raycastTarget", &Graphic::raycastTarget);
}

Rect Graphic::LocalRect() const { return RectTransform::Of(Object()); }

void Graphic::DrawTree(const SceneObject& root, const Surface& surface, Color shade) {
    DrawBranch(root, surface, WithAlpha(shade, shade.a * CanvasGroup::AlphaOf(root.Parent())));
}

void Graphic::DrawBranch(const SceneObject& object, const Surface& surface, Color shade) {
    if (const auto* group = object.Get<CanvasGroup>()) shade.a *= Clamp01(group->alpha);
    // Alpha can only shrink further down, so the whole branch is skipped.
    if (shade.a <= 0.0f) return;

    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsLive()) continue;
        // All graphics share one list, so the transform left by the previous object has to be
        // replaced before each Draw.
        surface.list.transform = surface.fromWorld * object.ToWorld();
        graphic->Draw(surface, shade * graphic->tint);
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) DrawBranch(*child, surface, shade);
    }
}
