/*
 * Turns styled characters into glyphs placed in a box, measured from its bottom left corner.
 * Analyse finds fonts, shapes and possible breaks once, in ems, so that they hold for any font
 * size. BreakLines then divides the characters into lines, again for each smaller size tried, and
 * PlaceGlyphs converts the final lines to the box's units. Each character, even a blank, yields
 * one glyph in the same order, so that callers can match them by index.
 */
#include "engine/ui/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>

#include "engine/ui/font_family.h"

namespace ui {
namespace {

constexpr float kMiddleAboveBaseline = 0.33f;  // ems; halfway up a capital, and near enough for an ideograph
constexpr float kTolerance = 0.01f;            // so that text fits a box made from its own size
constexpr float kShrinkStep = 0.96f;

bool IsControl(char32_t codePoint) { return codePoint < U' '; }

bool IsBlank(char32_t codePoint) { return codePoint <= U' ' || codePoint == U'\u3000'; }

// What is known of a character before its line is. Without a font it keeps its default shape, but
// still has a place in the text.
struct Character {
    const Font* font = nullptr;
    ShapedGlyph shape;
    bool blank = false;
    char breakAfter = LINEBREAK_NOBREAK;
};

// A half-open range of characters. A break character or trailing blank belongs to the line it
// ends, so the next line begins at `end`.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;  // ems, without trailing blanks
};

// Shapes neighbours with the same font in one call, so that the font sees them together. It has to
// return one shape for each code point, as they are copied back by index.
void ShapeRuns(std::u32string_view codePoints, std::vector<Character>& characters) {
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Font* font = characters[begin].font;
        while (end < characters.size() && characters[end].font == font) ++end;
        if (!font) continue;
        const std::vector<ShapedGlyph> shapes = font->Shape(codePoints.substr(begin, end - begin));
        for (std::size_t index = begin; index < end; ++index) characters[index].shape = shapes[index - begin];
    }
}

void MarkBreaks(std::u32string_view codePoints, std::vector<Character>& characters) {
    // A static local, so that the library's tables are set up once, before the first use.
    [[maybe_unused]] static const bool initialized = (init_linebreak(), true);
    const std::vector<utf32_t> units(codePoints.begin(), codePoints.end());
    std::string breaks(units.size(), LINEBREAK_NOBREAK);
    // English only tells which quotation marks open and which close, and Chinese uses them the same way.
    set_linebreaks_utf32(units.data(), units.size(), "en", breaks.data());
    for (std::size_t index = 0; index < breaks.size(); ++index) characters[index].breakAfter = breaks[index];
}

std::vector<Character> Analyse(const StyledText& text, const FontFamily& fonts, std::u32string& missing) {
    std::u32string codePoints;
    std::vector<Character> characters;
    for (const StyledCharacter& styled : text) {
        // Control characters such as a line break need no font, and so are not reported as
        // missing.
        const bool drawable = !IsControl(styled.codePoint);
        const Font* font = drawable ? fonts.FontFor(styled) : nullptr;
        if (drawable && !font) missing.push_back(styled.codePoint);
        codePoints.push_back(styled.codePoint);
        characters.push_back({.font = font, .blank = IsBlank(styled.codePoint)});
    }
    ShapeRuns(codePoints, characters);
    MarkBreaks(codePoints, characters);
    return characters;
}

/// The longest line from `begin` that fits. A word longer than a whole line is cut where the line is full.
Line NextLine(const std::vector<Character>& characters, std::size_t begin, float maxWidth, float letterSpacing) {
    Line line{begin, begin};
    Line toLastBreak = line;
    float pen = 0.0f;
    while (line.end < characters.size()) {
        const Character& character = characters[line.end];
        // Blanks are not measured against the width, so spaces at the end of a line may hang over
        // the edge and do not shift its alignment.
        if (!character.blank) {
            const float width = pen + character.shape.advance;
            // Takes at least one character, however narrow the box, or BreakLines would not get
            // any further. With room for 5 ems and letters and spaces of 1 em, "aaa bbb" reaches 6
            // at the second b and goes back to the break after the space: end 4, width 3.
            if (width > maxWidth && line.end > begin) return toLastBreak.end > begin ? toLastBreak : line;
            line.width = width;
        }
        // Letter spacing goes to the pen after the width is taken, so a line's width does not
        // include it after its last letter.
        pen += character.shape.advance + letterSpacing;
        ++line.end;
        if (character.breakAfter == LINEBREAK_MUSTBREAK) break;
        // Copied after `end` has moved on, so that going back keeps this character on the line.
        if (character.breakAfter == LINEBREAK_ALLOWBREAK) toLastBreak = line;
    }
    return line;
}

/// Breaks the text at the layout's font size, and records how much room that takes.
std::vector<Line> BreakLines(const std::vector<Character>& characters, const TextFormat& format, TextLayout& layout) {
    // In ems, like the advances: a box 360 wide at a font size of 36 has room for 10.
    const float maxWidth =
        format.wrap ? (format.box.x + kTolerance) / layout.fontSize : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    float widest = 0.0f;
    for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
        lines.push_back(NextLine(characters, begin, maxWidth, format.letterSpacing));
        widest = std::max(widest, lines.back().width);
    }
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = glm::vec2(widest, static_cast<float>(lines.size()) * format.lineSpacing) * layout.fontSize;
    // Wrapping already lets a line be one tolerance wider than the box, so the width is allowed
    // two here. With one, rounding could make a line that was accepted count as too wide.
    layout.overflows = layout.size.x > format.box.x + 2 * kTolerance || layout.size.y > format.box.y + kTolerance;
    return lines;
}

void PlaceGlyphs(const std::vector<Character>& characters, const std::vector<Line>& lines, const TextFormat& format,
                 TextLayout& layout) {
    const float em = layout.fontSize;
    // The top of the block, measured up from the bottom of the box. For 40 of text in a box of 100
    // with an alignment of 0.5, it is 60 * 0.5 + 40 = 70.
    const float top = (format.box.y - layout.size.y) * format.alignment.y + layout.size.y;
    for (int number = 0; number < layout.lineCount; ++number) {
        const Line& line = lines[number];
        const float middle = top - (static_cast<float>(number) + 0.5f) * format.lineSpacing * em;
        // Each line is aligned by its own width. The baseline lies below the middle of the line,
        // so that capitals look centered in it.
        glm::vec2 pen((format.box.x - line.width * em) * format.alignment.x, middle - kMiddleAboveBaseline * em);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const ShapedGlyph& shape = characters[index].shape;
            const glm::vec2 origin = pen + shape.offset * em;
            // Without ink there is nothing to draw, and a null font tells the caller so. The glyph
            // is still added, to keep the indexes in step and the pen moving.
            const bool hasInk = shape.inkMax.x > shape.inkMin.x && shape.inkMax.y > shape.inkMin.y;
            layout.glyphs.push_back({
                .font = hasInk ? characters[index].font : nullptr,
                .id = shape.id,
                .line = number,
                .origin = origin,
                .advance = shape.advance * em,
                .inkMin = origin + shape.inkMin * em,
                .inkMax = origin + shape.inkMax * em,
            });
            pen.x += (shape.advance + format.letterSpacing) * em;
        }
    }
}

}  // namespace

TextLayout LayOut(const StyledText& text, const FontFamily& fonts, const TextFormat& format) {
    TextLayout layout{.fontSize = format.fontSize};
    // There are no lines or glyphs then, but the font size is set, so a caller can still work out
    // a line's height.
    if (text.empty()) return layout;

    const std::vector<Character> characters = Analyse(text, fonts, layout.missing);
    std::vector<Line> lines = BreakLines(characters, format, layout);
    // A minFontSize of 0 turns shrinking off. Text that is still too large at the smallest size
    // keeps `overflows` set and is placed all the same.
    while (layout.overflows && format.minFontSize > 0.0f && layout.fontSize > format.minFontSize) {
        // From 36 the sizes go 34.56, 33.18 and so on. The maximum makes the last step land
        // exactly on minFontSize, which ends the loop.
        layout.fontSize = std::max(format.minFontSize, layout.fontSize * kShrinkStep);
        lines = BreakLines(characters, format, layout);
    }
    PlaceGlyphs(characters, lines, format, layout);
    return layout;
}

}  // namespace ui
