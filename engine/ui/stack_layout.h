#pragma once

#include "engine/scene/component.h"

/// Lines up those of its active children that have a RectTransform, downwards or to the right.
class StackLayout : public Component {
public:
    static void Describe(Schema<StackLayout>& schema);

private:
    void OnLoaded() override;
    void LateUpdate() override;

    bool horizontal = false;
    float spacing = 0.0f;
    /// Where the line stands in the rectangle: 0 at its start, 1 at its end.
    float alignment = 0.5f;
    /// With a value, the rectangle takes the line's length and this much at either end.
    std::optional<float> fitPadding;
};
