/*
 * Lays out marked-up text with the shipped fonts and checks where lines break, which glyphs are
 * drawn, when text overflows its box and what the markup parser keeps. ParseMarkup turns text into
 * styled code points, and LayOut places a glyph for each of them. Wrap relies on that pairing to
 * rebuild the text of every line, so the breaks can be stated as a list of strings.
 */
#include "engine/ui/text_layout.h"

#include <gmock/gmock.h>

#include "engine/scene/log.h"
#include "engine/text/utf8.h"
#include "engine/ui/font_family.h"

namespace ui {
namespace {

using Lines = std::vector<std::string>;

TextLayout LayOutIn(std::string_view markup, TextFormat format) {
    return LayOut(ParseMarkup(markup, FontStyle::Regular), FontFamily::Shipped(), format);
}

Lines Wrap(std::string_view markup, float widthInEms) {
    const StyledText styled = ParseMarkup(markup, FontStyle::Regular);
    // One em is the font size, so 6.5 ems make a box 65 wide.
    const TextLayout layout = LayOutIn(markup, {.fontSize = 10, .box = {10 * widthInEms, 1000}});
    Lines lines(layout.lineCount);
    for (size_t index = 0; index < styled.size(); ++index) {
        // Glyph and code point share an index, spaces and line breaks included; at() throws if the
        // layout returns fewer glyphs or a line beyond lineCount.
        lines.at(layout.glyphs.at(index).line) += text::Encode({&styled[index].codePoint, 1});
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    EXPECT_EQ(Wrap("the long stair winds up", 6.5f), (Lines{"the long stair ", "winds up"}));
    EXPECT_EQ(Wrap("one<br>two\n\nthree", 20), (Lines{"one\n", "two\n", "\n", "three"}));
    EXPECT_EQ(Wrap("mmmmm", 2), (Lines{"mm", "mm", "m"}));
    // A box without any width still gets one character on each line.
    EXPECT_EQ(Wrap("ab", 0), (Lines{"a", "b"}));
    EXPECT_EQ(Wrap("高塔在夜里发光", 3.2f), (Lines{"高塔在", "夜里发", "光"}));
    // A comma or a full stop never begins a line.
    EXPECT_EQ(Wrap("她上楼，灯亮了。", 3.2f), (Lines{"她上", "楼，灯", "亮了。"}));
}

TEST(TextLayout, GivesEveryCodePointItsOwnKernedGlyph) {
    const TextLayout layout = LayOutIn("fi 塔é", {.box = {500, 100}});
    std::vector<bool> drawn;
    for (const PlacedGlyph& glyph : layout.glyphs) drawn.push_back(glyph.font != nullptr);
    EXPECT_THAT(drawn, testing::ElementsAre(true, true, false, true, true));
    EXPECT_NE(layout.glyphs[3].font, layout.glyphs[4].font);

    const auto width = [](std::string_view markup) { return LayOutIn(markup, {.wrap = false}).size.x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
}

TEST(TextLayout, ReportsOverflowUnlessItCanShrinkToFit) {
    TextFormat format{.fontSize = 40, .box = {200, 60}};
    EXPECT_FALSE(LayOutIn("lamp", format).overflows);
    EXPECT_TRUE(LayOutIn("a lamp in every window", format).overflows);

    format.minFontSize = 10;
    const TextLayout shrunk = LayOutIn("a lamp in every window", format);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_NEAR(shrunk.fontSize, 23.5f, 1.0f);
}

TEST(Markup, NestsTagsAndLeavesOtherBracketsAlone) {
    const StyledText styled =
        ParseMarkup("a<color=#ff0000><b>b<color=#00ff0000>c</color></b>d</color></color>e", FontStyle::Italic);
    // The surplus closing colour tag before the e is swallowed as a tag, not kept as text.
    ASSERT_EQ(styled.size(), 5u);
    EXPECT_EQ(styled[1].style, FontStyle::Bold);
    // Eight digits carry alpha in the last two, here 0; six digits leave alpha at 1.
    EXPECT_EQ(styled[2].color, glm::vec4(0, 1, 0, 0));
    EXPECT_EQ(styled[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(styled[3].style, FontStyle::Italic);
    EXPECT_FALSE(styled[4].color);

    for (std::string_view plain : {"<Keyboard>/a", "1 < 2", "<color=#ff00zz>", "<color=#fff>", "<", "<>"}) {
        EXPECT_EQ(ParseMarkup(plain, FontStyle::Regular).size(), plain.size()) << plain;
    }
    EXPECT_EQ(ParseMarkup("a\xff", FontStyle::Regular).back().codePoint, U'\uFFFD');
}

TEST(FontFamily, NamesAMissingFileAndTheGlyphsItCannotDraw) {
    EXPECT_EQ(LayOutIn("a\U0001F989\n塔", {}).missing, U"\U0001F989");

    std::string logged;
    const LogListener listener([&](LogLevel, std::string_view line) { logged += line; });
    // The listener has to exist first, since the family logs its missing file while it is built.
    const FontFamily none("nowhere");
    EXPECT_THAT(logged, testing::HasSubstr("nowhere/regular.ttf"));
    EXPECT_EQ(LayOut(PlainText("ab", FontStyle::Regular), none, {}).missing, U"ab");
}

}  // namespace
}  // namespace ui
