#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/math.h"

namespace ui {

class Font;

/// Glyphs rasterised at the size at which they appear on the screen, so that text is sharp at any resolution.
class GlyphAtlas {
public:
    struct Glyph {
        const Texture* texture = nullptr;
        Rect uv;
        Rect bounds;  // ems from the glyph's origin
    };

    static GlyphAtlas& Shared();

    const Glyph& Find(const Font& font, std::uint32_t id, float pixelsPerEm);

    /// Forgets every glyph once too many have gathered. Draw lists point at the pages, so call it between frames.
    void Trim();

private:
    Glyph Add(const Font& font, std::uint32_t id, int pixelsPerEm);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::tuple<const Font*, std::uint32_t, int>, Glyph> _glyphs;
    std::vector<std::unique_ptr<Texture>> _pages;
    glm::ivec2 _cursor{0};  // on the last page, which fills shelf by shelf
    int _shelfHeight = 0;
};

}  // namespace ui
