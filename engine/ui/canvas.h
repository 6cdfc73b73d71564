#pragma once

#include "engine/scene/component.h"

/// The root of an interface that is drawn over the picture and takes the pointer. It covers the screen, and places
/// and scales its own object so that world positions below it are screen pixels. One inside another stands alone.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920.0f, 1080.0f};

    static void Describe(Schema<Canvas>& schema);

    Rect LocalRect() const;

    /// Higher orders are drawn later, and get the pointer first.
    int sortingOrder = 0;
    /// The canvas is always `kReferenceSize` large. Otherwise a unit is a pixel.
    bool scaleWithScreen = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { CoverScreen(); }

    float PixelsPerUnit() const;
    void CoverScreen();
};
