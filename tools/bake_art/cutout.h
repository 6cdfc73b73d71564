#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"

namespace bake {

/// In pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// One sprite, drawn and trimmed but not yet on a page. Lengths are in pixels, from the frame's bottom left.
struct Cutout {
    std::string name;
    float pixelsPerUnit = 0;
    std::array<int, 2> frame{};  // the size before trimming
    std::array<float, 2> pivot{};
    std::array<float, 4> border{};  // left, bottom, right, top
    std::array<int, 2> offset{};    // of `bitmap` in the frame
    bool repeats = false;
    Bitmap bitmap;
};

/// The cache keeps each source's cutouts, so that changing one drawing does not redraw its whole folder.
std::string PackCutouts(const std::vector<Cutout>& cutouts);
std::vector<Cutout> UnpackCutouts(std::string_view bytes);

Bitmap DecodePng(std::string_view bytes);
Bitmap Crop(const Bitmap& bitmap, PixelRect rect);
bool IsOpaque(const Bitmap& bitmap);

/// The box of what is drawn, with a clear pixel around it for filtering to fade into. Empty for a blank bitmap.
PixelRect DrawnBounds(const Bitmap& bitmap);

/// A few disjoint boxes that hold everything drawn, so that the holes of a large sprite cost no fill.
struct Covering {
    /// The solid ones first.
    std::vector<PixelRect> boxes;
    /// How many boxes are solid, with enough solid pixels around them that no filtering of the page blends in a
    /// clear one: these can be drawn without blending.
    size_t solid = 0;
};
Covering Cover(const Bitmap& bitmap);

/// Corners, counter-clockwise and in pixels, of a convex shape round everything drawn in a sprite and the pixel that
/// filtering reaches beyond it, within the bitmap. Empty where it would spare too little of what the covering's boxes
/// draw to pay for its triangles, and where some of the boxes are solid, since those are drawn without blending.
std::vector<std::array<float, 2>> Outline(const Bitmap& bitmap, const Covering& covering);

}  // namespace bake
