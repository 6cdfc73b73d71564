#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

/// A value in a range, from left to right. It is shown by moving the anchors of a fill and of a handle, and dragged
/// along the handle's parent.
class Slider : public Selectable {
public:
    static void Describe(Schema<Slider>& schema);

    float GetValue() const { return Clamp(value, minValue, maxValue); }
    /// Clamps it, and raises `onValueChanged` if it is a new one.
    void SetValue(float wanted);
    bool Nudge(Vec2 direction) override;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    SceneEvent<float> onValueChanged;

private:
    void LateUpdate() override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override;

    float value = 0.0f;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};
