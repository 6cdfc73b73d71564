#include "tools/bake_art/packing.h"

#include <fmt/core.h>

#include <algorithm>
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

/// A page's sprites; each rect's id is the index of its cutout.
using Layout = std::vector<stbrp_rect>;

int PaddingOf(const Cutout& cutout) { return cutout.repeats ? 0 : kPadding; }

/// Moves as many of the waiting rects as fit onto a new page.
Layout FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

    const auto isPacked = [](const stbrp_rect& rect) { return rect.was_packed != 0; };
    Layout page;
    std::copy_if(waiting.begin(), waiting.end(), std::back_inserter(page), isPacked);
    std::erase_if(waiting, isPacked);
    return page;
}

std::vector<Layout> LayOut(const std::vector<Cutout>& cutouts) {
    std::vector<Layout> pages;
    std::vector<stbrp_rect> waiting;
    for (int index = 0; const Cutout& cutout : cutouts) {
        const int margins = 2 * PaddingOf(cutout);
        const stbrp_rect rect{.id = index++, .w = cutout.bitmap.width + margins, .h = cutout.bitmap.height + margins};
        if (cutout.repeats || std::max(rect.w, rect.h) > kPageSide) {
            pages.push_back({rect});
        } else {
            waiting.push_back(rect);
        }
    }
    while (!waiting.empty()) pages.push_back(FillPage(waiting));
    return pages;
}

Bitmap Paint(const Layout& layout, const std::vector<Cutout>& cutouts) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& rect : layout) {
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }

    Bitmap page(width, height);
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
