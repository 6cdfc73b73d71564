/*
 * Keeps rasterised glyphs in square gray pages and remembers where each one went. Find looks a
 * glyph up by font, id and whole pixel size; on a miss, Add rasterises it, has Reserve find room
 * on the last page and copies it in. Entries point at their pages, so Trim drops both together.
 */
#include "engine/ui/glyph_atlas.h"

#include "engine/ui/font.h"

namespace ui {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 8;
constexpr float kLargestEm = 320.0f;
constexpr int kMargin = 1;  // empty pixels around a glyph, which its edges fade into

// Small glyphs get two columns a pixel, since only their baseline is put on the pixel grid.
constexpr int kOversampleBelow = 48;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, std::uint32_t id, float pixelsPerEm) {
    // Rounding lets 23.6 and 24.2 share one entry. Sizes above the largest em reuse that glyph,
    // whose bounds in ems still fit.
    const int size = pixelsPerEm > 1.0f ? static_cast<int>(std::round(std::min(pixelsPerEm, kLargestEm))) : 1;
    const auto [entry, isNew] = _glyphs.try_emplace({&font, id, size});
    if (isNew) entry->second = Add(font, id, size);
    return entry->second;
}

void GlyphAtlas::Trim() {
    // The cursor needs no reset here, because Reserve starts afresh when there are no pages.
    if (_pages.size() <= kMostPages) return;
    _glyphs.clear();
    _pages.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Font& font, std::uint32_t id, int pixelsPerEm) {
    const glm::ivec2 em(pixelsPerEm < kOversampleBelow ? 2 * pixelsPerEm : pixelsPerEm, pixelsPerEm);
    const GlyphBitmap bitmap = font.Rasterise(id, em);
    const glm::ivec2 size = bitmap.size + 2 * kMargin;
    // The empty result is cached too, so an oversized glyph is not rasterised again on each call.
    if (size.x > kPageSize || size.y > kPageSize) return {};

    const glm::ivec2 corner = Reserve(size);
    Texture& page = *_pages.back();
    for (int row = 0; row < bitmap.size.y; ++row) {
        const auto source = bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.size.x;
        // Bitmap rows run down and page rows run up: with the corner at 0 and ten rows, row 0
        // lands on page row 10 and row 9 on page row 1.
        const std::span<uint8_t> target = page.EditRows(corner.y + kMargin + bitmap.size.y - 1 - row, 1);
        std::copy_n(source, bitmap.size.x, target.begin() + corner.x + kMargin);
    }
    const glm::ivec2 bottomLeft = bitmap.bottomLeft - kMargin;
    return {
        .texture = &page,
        .uv = {Vec2(corner) / Vec2(kPageSize), Vec2(corner + size) / Vec2(kPageSize)},
        .bounds = {Vec2(bottomLeft) / Vec2(em), Vec2(bottomLeft + size) / Vec2(em)},
    };
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_cursor.x + size.x > kPageSize) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _cursor.y + size.y > kPageSize) {
        _pages.push_back(std::make_unique<Texture>(kPageSize, kPageSize, Texture::Format::Gray));
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + glm::ivec2(size.x, 0));
}

}  // namespace ui
