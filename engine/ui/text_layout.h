#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/ui/markup.h"

namespace ui {

class Font;
class FontFamily;

struct TextFormat {
    float fontSize = 36.0f;
    float minFontSize = 0.0f;    // above 0: shrink as far as this to fit the box
    float lineSpacing = 1.25f;   // ems from one baseline to the next
    float letterSpacing = 0.0f;  // ems
    bool wrap = true;
    glm::vec2 box{0.0f};
    glm::vec2 alignment{0.5f};  // (0, 0) is bottom left, (1, 1) top right

    bool operator==(const TextFormat&) const = default;
};

/// One code point in its place. Positions are from the box's bottom left corner, y up.
struct PlacedGlyph {
    const Font* font = nullptr;  // null where there is nothing to draw
    std::uint32_t id = 0;
    int line = 0;
    glm::vec2 origin{0.0f};
    float advance = 0.0f;
    glm::vec2 inkMin{0.0f};
    glm::vec2 inkMax{0.0f};
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // one for each code point
    float fontSize = 0.0f;            // after shrinking
    int lineCount = 0;
    glm::vec2 size{0.0f};
    bool overflows = false;
    std::u32string missing;  // the code points that no face has
};

/// Shapes the text, breaks it into lines by the Unicode rules and aligns them in the box.
TextLayout LayOut(const StyledText& text, const FontFamily& fonts, const TextFormat& format);

}  // namespace ui
