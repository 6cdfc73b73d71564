#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Colour is premultiplied by alpha.
struct Texel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Texel&) const = default;
};

/// Pixels in memory, bottom row first, as OpenGL takes them.
struct Bitmap {
    static constexpr int kMaxSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), texels(static_cast<size_t>(width) * height) {}

    Texel& At(int x, int y) { return texels[static_cast<size_t>(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;
};

/// The form in which the build stores pixels. It is LZ4, which unpacks a whole page well within a frame.
std::string PackBitmap(const Bitmap& bitmap);

/// Gives nothing for damaged bytes.
std::optional<Bitmap> UnpackBitmap(std::string_view bytes);

/// Rows from `first`, `count` of them, bottom row first, which the taker may change. Valid only during the call.
using TakeRows = std::function<void(int first, int count, Texel* texels)>;
/// Of as many rows as a strip holds but the last: a multiple of four, so that each halving of a strip is whole rows.
inline constexpr int kRowsPerStrip = 64;
/// As UnpackBitmap, but a strip of rows at a time, bottom first, so that a large bitmap is never whole in memory. False
/// for damaged bytes or a bitmap of another size, maybe after some strips were taken.
bool UnpackStrips(std::string_view bytes, int width, int height, const TakeRows& take);
