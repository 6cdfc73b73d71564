/*
 * Lines up children in two passes over them: the first adds up their length, the second puts each
 * at a cursor that moves along the axis. The other axis of a child's position is left alone.
 */
#include "engine/ui/stack_layout.h"

#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(StackLayout);

namespace {

const RectTransform* StackedRect(const SceneObject& child) {
    return child.IsActive() ? child.Get<RectTransform>() : nullptr;
}

}  // namespace

void StackLayout::Describe(Schema<StackLayout>& schema) {
    schema.ExecutionOrder(kEngineOrder + 1);
    schema.Field("horizontal", &StackLayout::horizontal);
    schema.Field("spacing", &StackLayout::spacing);
    schema.Field("alignment", &StackLayout::alignment);
    schema.Field("fitPadding", &StackLayout::fitPadding);
}

void StackLayout::OnLoaded() { Require(!fitPadding || Get<RectTransform>(), "fitPadding needs a RectTransform"); }

void StackLayout::LateUpdate() {
    const int axis = horizontal ? 0 : 1;
    const float forward = horizontal ? 1.0f : -1.0f;
    // Y grows upwards, so a vertical line starts at the top edge and runs with a forward of -1.
    const auto startOf = [&](const Rect& rect) { return horizontal ? rect.min.x : rect.max.y; };

    // Makes up for the spacing added after the last child: three of 50 with a spacing of 10 give
    // -10 + 3 * 60 = 170.
    float length = -spacing;
    for (const SceneObject* child : Object().Children()) {
        if (const RectTransform* rect = StackedRect(*child)) length += rect->LocalRect().Size()[axis] + spacing;
    }
    if (fitPadding) Get<RectTransform>()->size[axis] = std::max(length, 0.0f) + 2.0f * *fitPadding;

    // Read after the size is written above, so that the room is already the fitted one.
    const Rect room = RectTransform::Of(Object());
    float cursor = startOf(room) + forward * fitPadding.value_or((room.Size()[axis] - length) * alignment);
    for (SceneObject* child : Object().Children()) {
        const RectTransform* rect = StackedRect(*child);
        if (!rect) continue;
        Vec2 position = child->LocalPosition();
        position[axis] = cursor - startOf(rect->LocalRect());
        if (position != child->LocalPosition()) child->SetLocalPosition(position);
        cursor += forward * (rect->LocalRect().Size()[axis] + spacing);
    }
}
