#pragma once

#include <memory>

#include "engine/assets/sprite.h"
#include "engine/render/material.h"
#include "engine/render/shader_values.h"
#include "engine/ui/graphic.h"

/// A sprite, a texture or, with neither, plain colour, stretched over its rectangle. A sprite that has a border is
/// sliced, with one unit of its drawing to a unit of the canvas.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void Describe(Schema<Image>& schema);

    const Sprite* ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// For an image that comes back just when a stall would show, such as a loading screen's: what it draws, as it
    /// fades in, is made ready from the next frame on, before it is first shown, and is kept.
    void KeepReady() const;

    const Sprite* sprite = nullptr;
    /// Shown in place of `sprite` while it is set.
    const Sprite* overrideSprite = nullptr;
    /// Shown in place of both: a video, or what a camera sees.
    std::shared_ptr<const Texture> texture;
    bool preserveAspect = false;
    float borderScale = 1.0f;

    FillMethod fillMethod = FillMethod::Horizontal;
    /// Below 1, only this share is drawn, and a sprite is not sliced.
    float fillAmount = 1.0f;

    Asset<Material> material;
    ShaderValues values;

private:
    void Draw(const Surface& surface, Color shade) override;

    Rect DrawnRect() const;
    /// All of it over the rectangle: the texture or plain colour stretched, or the sprite sliced.
    void DrawWhole(DrawList& list, const Rect& rect, Color drawnColor) const;
    void DrawFilled(DrawList& list, const Rect& rect, Color drawnColor) const;
};
