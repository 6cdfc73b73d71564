/*
 * Keeps an object's local position equal to its anchor point plus an offset, and works out
 * rectangles from the parent's. FollowAnchor runs on enabling and in LateUpdate, and shifts the
 * object by as much as its anchor point has moved. _anchorPoint has to stay what was last added to
 * the position, or AnchoredPosition gives a wrong offset.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Property(
        "anchor", [](RectTransform& self) { return self.anchorMin; },
        [](RectTransform& self, Vec2 anchor) { self.anchorMin = self.anchorMax = anchor; });
    schema.Field("anchorMin", &RectTransform::anchorMin);
    schema.Field("anchorMax", &RectTransform::anchorMax);
    schema.Field("pivot", &RectTransform::pivot);
    schema.Field("size", &RectTransform::size);
    schema.Status("anchoredPosition", &RectTransform::AnchoredPosition);
}

Rect RectTransform::Of(const SceneObject& object) {
    if (const auto* rect = object.Get<RectTransform>()) return rect->LocalRect();
    if (const auto* canvas = object.Get<Canvas>()) return canvas->LocalRect();
    return object.Parent() ? Of(*object.Parent()) : Rect{};
}

Rect RectTransform::LocalRect() const {
    // With anchors 0 and 1 across a parent 800 wide, a size.x of -40 gives a width of 760.
    const Vec2 whole = anchorMin == anchorMax ? size : size + AnchorRect().Size();
    return {-pivot * whole, (1.0f - pivot) * whole};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchorPoint = AnchorPoint();
    if (Object().LocalPosition() != _anchorPoint + position) Object().SetLocalPosition(_anchorPoint + position);
}

void RectTransform::AttachTo(SceneObject& parent, Vec2 anchoredPosition) {
    Object().SetParent(&parent, /*keepWorldPlace=*/false);
    SetAnchoredPosition(anchoredPosition);
}

Rect RectTransform::AnchorRect() const {
    const Rect parent = Object().Parent() ? Of(*Object().Parent()) : Rect{};
    return {parent.min + anchorMin * parent.Size(), parent.min + anchorMax * parent.Size()};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect anchors = AnchorRect();
    return anchors.min + pivot * anchors.Size();
}

void RectTransform::FollowAnchor() {
    // The argument is worked out while _anchorPoint still holds the old point, so the offset
    // survives the move.
    if (AnchorPoint() != _anchorPoint) SetAnchoredPosition(AnchoredPosition());
}
