#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// One code point after shaping. Lengths are in ems, y up from the baseline.
struct ShapedGlyph {
    std::uint32_t id = 0;
    float advance = 0.0f;
    glm::vec2 offset{0.0f};  // of the glyph's origin from the pen
    glm::vec2 inkMin{0.0f};  // the box around the outline, from the origin
    glm::vec2 inkMax{0.0f};
};

/// A glyph's coverage, rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 bottomLeft{0};  // pixels from the glyph's origin
    std::vector<std::uint8_t> coverage;
};

/// One typeface file: shapes runs of text and rasterises their glyphs at any size.
class Font {
public:
    /// Nothing when the file is missing or is not a font.
    static std::unique_ptr<Font> Open(const std::string& path);
    ~Font();

    bool Has(char32_t codePoint) const;

    /// Exactly one glyph for each code point, kerned but without ligatures, so that each can be shown on its own.
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;

    GlyphBitmap Rasterise(std::uint32_t glyph, glm::ivec2 pixelsPerEm) const;

private:
    struct Handles;

    Font();

    std::unique_ptr<Handles> _handles;
};

}  // namespace ui
