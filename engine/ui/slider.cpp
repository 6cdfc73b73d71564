/*
 * Turns presses, drags and nudges into a value through SetValue, which alone raises the event.
 * LateUpdate then reads the value back and moves the anchors, so the handle follows the value and
 * not the pointer.
 */
#include "engine/ui/slider.h"

REGISTER_COMPONENT(Slider);

namespace {

constexpr float kNudge = 0.1f;  // of the range

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Selectable>();
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("value", &Slider::value);
    schema.Field("fill", &Slider::fill);
    schema.Field("handle", &Slider::handle);
    schema.Field("onValueChanged", &Slider::onValueChanged);
    schema.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    const float clamped = Clamp(wanted, minValue, maxValue);
    // NaN equals nothing, so without the first test it would be stored and raise the event on each
    // call.
    if (std::isnan(clamped) || clamped == value) return;
    value = clamped;
    onValueChanged.Raise(value);
}

bool Slider::Nudge(Vec2 direction) {
    SetValue(GetValue() + direction.x * kNudge * (maxValue - minValue));
    // True even at the end of the range, so a sideways direction counts as used there too.
    return direction.x != 0.0f;
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnPointerDown(Vec2 position) {
    Selectable::OnPointerDown(position);
    OnPointerDrag(position);
}

void Slider::OnPointerDrag(Vec2 position) {
    if (!IsInteractable()) return;
    const SceneObject& track = handle ? *handle->Object().Parent() : Object();
    const Rect rect = RectTransform::Of(track);
    // On a track from -100 to 100, a pointer at 50 is a share of 0.75, which is 7.5 in a range of
    // 0 to 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, track.PointToLocal(position).x)));
}
