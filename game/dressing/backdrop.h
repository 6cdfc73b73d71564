#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

/// Fills a rectangle with a repeating sprite that seems to lie far behind it, or that drifts like mist. The pattern
/// is anchored to the world, so two with the same settings meet without a seam. Its object is not turned or scaled.
class Backdrop : public Renderer {
public:
    static void Describe(Schema<Backdrop>& schema);

private:
    void OnLoaded() override;
    Rect LocalBounds() const override { return {Vec2(0.0f), size}; }
    void Draw(DrawList& list) override;

    /// Of the view, in the object's space.
    void FindHidden(const Rect& view, const DrawList& list);
    /// Fills `area`, in the object's space, with the tiles of a grid that has a corner at `origin`.
    void DrawTiles(DrawList& list, const Rect& area, Vec2 origin, Vec2 tileSize) const;
    /// Leaves out what `_hidden` covers from the hidden box numbered `firstHidden` on.
    void DrawPatch(DrawList& list, const Rect& patch, const Rect& uv, size_t firstHidden = 0) const;

    const Sprite* sprite = nullptr;
    /// Up and to the right of the object.
    Vec2 size{1.0f};
    /// At 0 the pattern stays with the world, and at 1 with the camera.
    float distance = 0.0f;
    Vec2 offset{0.0f};
    float drift = 0.0f;  // units a second, to the right
    /// One row of tiles, as high as the rectangle.
    bool singleRow = false;
    /// The width over which its left and right ends fade out.
    float feather = 0.0f;

    /// In the object's space, what solid pieces drawn after it hide in this picture.
    std::vector<Rect> _hidden;
    /// In the world, as the pieces give them.
    std::vector<Rect> _boxes;
};
