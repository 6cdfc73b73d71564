#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// One character as it will be drawn. The corners are bottom left, top left, top right and bottom right.
struct GlyphQuad {
    /// False for a space or a line break.
    bool visible = false;
    std::array<Vec2, 4> corners{};
    std::array<Color, 4> colors{};
};

/// Words in a rectangle. Characters are counted by code point, without the markup.
class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    /// One for each character, in the object's space. They may be edited, and stay so until ResetGlyphs or until
    /// the text, its rectangle or its look changes: edit them after whatever writes the text has run.
    std::span<GlyphQuad> Glyphs();
    void ResetGlyphs();

    int CharacterCount() { return static_cast<int>(Glyphs().size()); }
    int LineCount() { return Layout().lineCount; }
    /// The room that the lines take.
    Vec2 TextSize() { return Layout().size; }
    /// Where the next character would go, halfway up its line.
    Vec2 EndPosition();
    bool Overflows() { return Layout().overflows; }
    /// The characters that no font can draw.
    std::string MissingGlyphs();

    std::string text;
    float fontSize = 36.0f;
    /// Above 0, the text shrinks as far as this to fit.
    float minFontSize = 0.0f;
    FontStyle style = FontStyle::Regular;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    /// Reads <color=#rrggbbaa>, <b>, <i> and <br>.
    bool richText = true;
    float lineSpacing = 1.25f;   // ems
    float letterSpacing = 0.0f;  // ems
    /// Below 0, all of them. The others keep their room.
    int maxVisibleCharacters = -1;
    /// The rectangle takes the text's height and, unless it wraps, its width.
    bool fitRect = false;
    Color shadowColor = kClear;
    Vec2 shadowOffset{0.0f, -2.0f};

private:
    /// What the layout was made from, besides the text.
    struct Look {
        ui::TextFormat format;
        FontStyle style = FontStyle::Regular;
        bool richText = true;

        bool operator==(const Look&) const = default;
    };

    void OnLoaded() override;
    void LateUpdate() override;
    void Draw(const Surface& surface, Color shade) override;

    Look CurrentLook() const;
    const ui::TextLayout& Layout();
    void DrawGlyphs(const Surface& surface, Color shade, Vec2 offset);

    std::string _laidOutText;
    Look _laidOutLook;
    ui::StyledText _characters;
    ui::TextLayout _layout;

    std::vector<GlyphQuad> _quads;
    bool _quadsAreStale = true;
    Color _quadColor = kWhite;
    Vec2 _quadOrigin{0.0f};
};
