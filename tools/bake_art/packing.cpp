#include "tools/bake_art/packing.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

constexpr int kPageSide = 2048;
/// Copies of a sprite's edge, so that filtering does not reach a neighbour even on a page shrunk to a quarter.
constexpr int kPadding = 4;
/// A sprite of at least one part in this many of a page has a page of its own, so that it is kept on the device only
/// while it is drawn, rather than whenever any of the small art beside it is, as a menu's backdrop was through a talk.
constexpr int64_t kOwnPageShare = 8;

/// A page's sprites; each rect's id is the index of its cutout.
using Layout = std::vector<stbrp_rect>;

int PaddingOf(const Cutout& cutout) { return cutout.repeats ? 0 : kPadding; }

/// Packs the rects into a page `width` wide and up to a whole page high, by stbrp's `heuristic`, leaving
/// `was_packed` clear on those that do not fit.
void PackInto(std::vector<stbrp_rect>& rects, int width, int heuristic) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kPageSide, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
}

bool IsPacked(const stbrp_rect& rect) { return rect.was_packed != 0; }

std::array<int, 2> ExtentOf(const Layout& layout) {
    std::array<int, 2> extent{};
    for (const stbrp_rect& rect : layout) {
        extent[0] = std::max(extent[0], rect.x + rect.w);
        extent[1] = std::max(extent[1], rect.y + rect.h);
    }
    return extent;
}

int64_t AreaOf(const Layout& layout) {
    const auto [width, height] = ExtentOf(layout);
    return int64_t{width} * height;
}

/// The same rects on the least page that holds them all. Given the widest page, the packer lays a row as tall as the
/// tallest sprite, so that one tall sprite among small ones leaves most of the page empty; narrower pages stack the
/// small ones beside it instead.
Layout Tightened(Layout page) {
    constexpr int kWidthStep = 4;
    int narrowest = 0;
    for (const stbrp_rect& rect : page) narrowest = std::max(narrowest, rect.w);
    Layout best = page;
    int64_t bestArea = AreaOf(best);
    for (int width = narrowest; width <= kPageSide; width += kWidthStep) {
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            Layout tried = page;
            PackInto(tried, width, heuristic);
            if (!std::ranges::all_of(tried, IsPacked)) continue;
            if (const int64_t area = AreaOf(tried); area < bestArea) {
                bestArea = area;
                best = std::move(tried);
            }
        }
    }
    return best;
}

/// Moves as many of the waiting rects as fit onto a new page.
Layout FillPage(std::vector<stbrp_rect>& waiting) {
    PackInto(waiting, kPageSide, STBRP_HEURISTIC_Skyline_default);

    Layout page;
    std::copy_if(waiting.begin(), waiting.end(), std::back_inserter(page), IsPacked);
    std::erase_if(waiting, IsPacked);
    return Tightened(std::move(page));
}

std::vector<Layout> LayOut(const std::vector<Cutout>& cutouts) {
    std::vector<Layout> pages;
    std::vector<stbrp_rect> waiting;
    for (int index = 0; const Cutout& cutout : cutouts) {
        const int margins = 2 * PaddingOf(cutout);
        const stbrp_rect rect{.id = index++, .w = cutout.bitmap.width + margins, .h = cutout.bitmap.height + margins};
        const bool large = int64_t{rect.w} * rect.h * kOwnPageShare >= int64_t{kPageSide} * kPageSide;
        if (cutout.repeats || large || std::max(rect.w, rect.h) > kPageSide) {
            pages.push_back({rect});
        } else {
            waiting.push_back(rect);
        }
    }
    while (!waiting.empty()) pages.push_back(FillPage(waiting));
    return pages;
}

/// The device compiles its shaders again for a page whose side is a power of two, so that a page that does not tile
/// is kept off them by a clear row or column: all such pages then share one set.
int SideOf(int extent, bool repeats) { return repeats || !std::has_single_bit(unsigned(extent)) ? extent : extent + 1; }

Bitmap Paint(const Layout& layout, const std::vector<Cutout>& cutouts) {
    const auto [width, height] = ExtentOf(layout);
    const bool repeats = cutouts[layout.front().id].repeats;
    Bitmap page(SideOf(width, repeats), SideOf(height, repeats));
    for (const stbrp_rect& rect : layout) {
        const Bitmap& source = cutouts[rect.id].bitmap;
        const int padding = PaddingOf(cutouts[rect.id]);
        for (int y = 0; y < rect.h; ++y) {
            const int sourceY = std::clamp(y - padding, 0, source.height - 1);
            for (int x = 0; x < rect.w; ++x) {
                page.At(rect.x + x, rect.y + y) = source.At(std::clamp(x - padding, 0, source.width - 1), sourceY);
            }
        }
    }
    return page;
}

nlohmann::json Describe(const Cutout& cutout, size_t page, const stbrp_rect& rect) {
    nlohmann::json cover = nlohmann::json::array();
    const Covering covering = Cover(cutout.bitmap);
    for (const PixelRect& box : covering.boxes) cover.push_back({box.x, box.y, box.width, box.height});
    const int padding = PaddingOf(cutout);
    const bool drawnWhole = !cutout.repeats && cutout.border == std::array<float, 4>{};
    nlohmann::json outline = drawnWhole ? nlohmann::json(Outline(cutout.bitmap, covering)) : nlohmann::json::array();
    return {
        {"name", cutout.name},
        {"page", page},
        {"place", {rect.x + padding, rect.y + padding, cutout.bitmap.width, cutout.bitmap.height}},
        {"pixelsPerUnit", cutout.pixelsPerUnit},
        {"frame", cutout.frame},
        {"pivot", cutout.pivot},
        {"offset", cutout.offset},
        {"border", cutout.border},
        {"opaque", IsOpaque(cutout.bitmap)},
        {"cover", cover},
        {"solidCover", covering.solid},
        {"outline", outline},
    };
}

void CheckNames(const std::vector<Cutout>& cutouts) {
    std::set<std::string> names;
    for (const Cutout& cutout : cutouts) {
        if (cutout.name.empty() || cutout.name.find_first_of("/:") != std::string::npos) {
            throw std::runtime_error(fmt::format("\"{}\" cannot be a sprite's name", cutout.name));
        }
        if (!names.insert(cutout.name).second) {
            throw std::runtime_error(fmt::format("two sprites are called \"{}\"", cutout.name));
        }
    }
}

}  // namespace

PackedAtlas PackAtlas(const std::vector<Cutout>& cutouts) {
    CheckNames(cutouts);
    PackedAtlas atlas;
    nlohmann::json index;
    for (const Layout& layout : LayOut(cutouts)) {
        for (const stbrp_rect& rect : layout) {
            index["sprites"].push_back(Describe(cutouts[rect.id], atlas.pages.size(), rect));
        }
        const Bitmap& page = atlas.pages.emplace_back(Paint(layout, cutouts));
        index["pages"].push_back({{"size", {page.width, page.height}}, {"repeats", cutouts[layout[0].id].repeats}});
    }
    atlas.index = index.dump();
    return atlas;
}

}  // namespace bake
