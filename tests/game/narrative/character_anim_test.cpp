#include "game/dialogue/character_anim.h"

#include <gmock/gmock.h>

#include "tests/support/test_scene.h"

namespace {

class TextAnimation : public testing::Test {
protected:
    TextAnimation() {
        EXPECT_TRUE(scene.Load(R"([{"name": "Canvas", "components": {"Canvas": {}}, "children": [
            {"name": "Line", "components": {"RectTransform": {"size": [900, 100]}, "Text": {"text": "清晨 rises", "fontSize": 40},
                                            "CharacterAnim": {"glyphText": "."}}}]}])"));
        scene.RunFrames(1);
    }

    /// How far the glyph is from its place at rest, at its first corner, and how opaque it is.
    std::pair<float, float> Shown(int index) {
        Text& text = scene.Get<Text>("Line");
        const GlyphQuad drawn = text.Glyphs()[index];
        text.ResetGlyphs();
        const GlyphQuad rest = text.Glyphs()[index];
        return {Length(drawn.corners[0] - rest.corners[0]), drawn.colors[0].a};
    }

    TestScene scene;
};

// A glyph grows and fades in over its own 0.3 s, counted by code point, and the animation starts again for a text that
// was switched off and on.
TEST_F(TextAnimation, ARevealedGlyphSpringsInAndAReactivatedTextAnimatesAgain) {
    CharacterAnim& animation = scene.Get<CharacterAnim>("Line");
    animation.NewAnimChar(1);
    scene.RunFrames(2);
    // Only its own glyph moves: the second character is the second code point, 晨.
    const auto [offset, alpha] = Shown(1);
    EXPECT_GT(offset, 1.0f);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_EQ(Shown(0), std::pair(0.0f, 1.0f));
    scene.Run(0.4f);
    EXPECT_EQ(Shown(1), std::pair(0.0f, 1.0f));

    animation.NewAnimChar(3);
    scene.RunFrames(1);
    scene.Object("Line").SetActive(false);
    scene.RunFrames(1);
    scene.Object("Line").SetActive(true);
    scene.RunFrames(1);
    EXPECT_EQ(Shown(3), std::pair(0.0f, 1.0f));
    animation.NewAnimChar(4);
    scene.RunFrames(2);
    const auto [offsetAgain, alphaAgain] = Shown(4);
    EXPECT_GT(offsetAgain, 1.0f);
    EXPECT_LT(alphaAgain, 1.0f);
}

}  // namespace
