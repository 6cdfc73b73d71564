#include "tools/bake_art/cutout.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cutout, name, pixelsPerUnit, frame, pivot, border, offset, repeats)

namespace {

constexpr int kCoverCell = 32;
/// Shrunk art is read from mipmaps of up to a quarter of the size, whose texels and their filtering reach this far.
constexpr int kSolidMargin = 8;

enum class Fill { Blank, Partial, Solid };
constexpr int kSmallestCoveredArea = 192 * 192;

uint8_t Premultiply(uint8_t colour, uint8_t alpha) { return static_cast<uint8_t>((colour * alpha + 127) / 255); }

/// The rect grown by the one pixel that filtering reaches, within the bitmap.
PixelRect WithMargin(const Bitmap& bitmap, PixelRect rect) {
    const int left = std::max(rect.x - 1, 0);
    const int bottom = std::max(rect.y - 1, 0);
    const int right = std::min(rect.x + rect.width + 1, bitmap.width);
    const int top = std::min(rect.y + rect.height + 1, bitmap.height);
    return {left, bottom, right - left, top - bottom};
}

bool IsBlank(const Bitmap& bitmap, PixelRect rect) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            if (bitmap.At(x, y).a != 0) return false;
        }
    }
    return true;
}

bool IsSolid(const Bitmap& bitmap, PixelRect cell) {
    const PixelRect grown{cell.x - kSolidMargin, cell.y - kSolidMargin, cell.width + 2 * kSolidMargin,
                          cell.height + 2 * kSolidMargin};
    if (grown.x < 0 || grown.y < 0 || grown.x + grown.width > bitmap.width || grown.y + grown.height > bitmap.height) {
        return false;
    }
    for (int y = grown.y; y < grown.y + grown.height; ++y) {
        for (int x = grown.x; x < grown.x + grown.width; ++x) {
            if (bitmap.At(x, y).a != 255) return false;
        }
    }
    return true;
}

struct Run {
    PixelRect box;
    Fill fill = Fill::Blank;
};

std::vector<Run> DrawnRunsOfRow(const Bitmap& bitmap, int y) {
    std::vector<Run> runs;
    for (int x = 0; x < bitmap.width; x += kCoverCell) {
        const PixelRect cell{x, y, std::min(kCoverCell, bitmap.width - x), std::min(kCoverCell, bitmap.height - y)};
        if (IsBlank(bitmap, WithMargin(bitmap, cell))) continue;
        const Fill fill = IsSolid(bitmap, cell) ? Fill::Solid : Fill::Partial;
        if (!runs.empty() && runs.back().box.x + runs.back().box.width == x && runs.back().fill == fill) {
            runs.back().box.width += cell.width;
        } else {
            runs.push_back({cell, fill});
        }
    }
    return runs;
}

}  // namespace

std::string PackCutouts(const std::vector<Cutout>& cutouts) {
    nlohmann::json list = nlohmann::json::array();
    for (const Cutout& cutout : cutouts) {
        const std::string pixels = PackBitmap(cutout.bitmap);
        list.emplace_back(cutout)["pixels"] = nlohmann::json::binary({pixels.begin(), pixels.end()});
    }
    std::string bytes;
    nlohmann::json::to_cbor(list, bytes);
    return bytes;
}

std::vector<Cutout> UnpackCutouts(std::string_view bytes) {
    std::vector<Cutout> cutouts;
    for (const nlohmann::json& entry : nlohmann::json::from_cbor(bytes)) {
        const auto& pixels = entry.at("pixels").get_binary();
        std::optional<Bitmap> bitmap = UnpackBitmap({reinterpret_cast<const char*>(pixels.data()), pixels.size()});
        if (!bitmap) throw std::runtime_error("the cache is damaged");
        cutouts.push_back(entry.get<Cutout>());
        cutouts.back().bitmap = std::move(*bitmap);
    }
    return cutouts;
}

Bitmap DecodePng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("not a PNG image");

    Bitmap bitmap(width, height);
    const stbi_uc* in = pixels.get();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x, in += 4) {
            bitmap.At(x, y) = {Premultiply(in[0], in[3]), Premultiply(in[1], in[3]), Premultiply(in[2], in[3]), in[3]};
        }
    }
    return bitmap;
}

Bitmap Crop(const Bitmap& bitmap, PixelRect rect) {
    Bitmap part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&bitmap.At(rect.x, rect.y + y), rect.width, &part.At(0, y));
    return part;
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::all_of(bitmap.texels.begin(), bitmap.texels.end(), [](Texel texel) { return texel.a == 255; });
}

PixelRect DrawnBounds(const Bitmap& bitmap) {
    int left = bitmap.width;
    int bottom = bitmap.height;
    int right = 0;
    int top = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + 1);
            top = std::max(top, y + 1);
        }
    }
    if (right == 0) return {};
    return WithMargin(bitmap, {left, bottom, right - left, top - bottom});
}

Covering Cover(const Bitmap& bitmap) {
    if (bitmap.width * bitmap.height < kSmallestCoveredArea) return {{{0, 0, bitmap.width, bitmap.height}}};

    std::vector<Run> runs;
    for (int y = 0; y < bitmap.height; y += kCoverCell) {
        for (const Run& run : DrawnRunsOfRow(bitmap, y)) {
            const auto below = std::find_if(runs.begin(), runs.end(), [&](const Run& other) {
                return other.box.x == run.box.x && other.box.width == run.box.width &&
                       other.box.y + other.box.height == y && other.fill == run.fill;
            });
            if (below == runs.end()) {
                runs.push_back(run);
            } else {
                below->box.height += run.box.height;
            }
        }
    }
    std::stable_partition(runs.begin(), runs.end(), [](const Run& run) { return run.fill == Fill::Solid; });
    Covering covering;
    for (const Run& run : runs) {
        covering.boxes.push_back(run.box);
        covering.solid += run.fill == Fill::Solid;
    }
    return covering;
}

}  // namespace bake
