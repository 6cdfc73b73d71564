/*
 * Renders small UI scenes to a picture and checks the pixels, along with some of the layout
 * numbers behind them. Scenes are given as JSON, mostly wrapped by OnCanvas in a camera and a
 * canvas. After a change a test captures the picture and either looks up single points with
 * ColorAt or measures all that is lit in one colour channel with InkOf. Capturing at two sizes
 * shows whether the layout and the text scale with the resolution.
 */
#include "engine/render/render_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/test_scene.h"

namespace {

std::string OnCanvas(std::string_view children) {
    // Doubled braces are literal ones for the formatter. The children come in as an argument, so
    // their JSON needs no doubling.
    return fmt::format(R"([{{"name": "Camera", "components": {{"Camera": {{}}}}}},
                           {{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [{}]}}])",
                       children);
}

Picture Shoot(glm::ivec2 size = {1280, 720}) { return RenderSystem::Get().Capture(size); }

/// At a point of the canvas.
Color ColorAt(const Picture& picture, Vec2 point) {
    // The canvas is 1920 by 1080 units with its origin in the middle, and the picture's height
    // sets the scale. At 720 rows, {565, -485} becomes (1525, 55) times 2/3, which is pixel (1016,
    // 36).
    const Vec2 pixel = (point + Vec2(960, 540)) * (static_cast<float>(picture.height) / 1080);
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

struct Ink {
    // Starts inside out, so the first pixel included becomes the whole bounds. If nothing is lit
    // it stays that way.
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    int solid = 0;
    int blurred = 0;
};

Ink InkOf(const Picture& picture, int channel = 0) {
    Ink ink;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float value = picture.At(x, y)[channel];
            // Below 0.1 is background. From there up to 0.9 a pixel counts as a blurred edge, and
            // above that as solid, and both kinds widen the bounds.
            if (value < 0.1f) continue;
            ink.bounds = ink.bounds.Including(Vec2(x, y));
            ++(value > 0.9f ? ink.solid : ink.blurred);
        }
    }
    return ink;
}

TEST(Canvas, AnchorsRectanglesAtEveryResolutionAndFollowsTheirParents) {
    TestScene scene(OnCanvas(R"(
        {"name": "Corner", "position": [-100, 50],
         "components": {"RectTransform": {"anchor": [1, 0], "pivot": [1, 0], "size": [300, 200]},
                        "Image": {"color": "#ff0000"}},
         "children": [{"name": "Inset", "components": {"Image": {"color": "#00ff00"},
                       "RectTransform": {"anchorMin": 0, "anchorMax": [0.5, 1], "size": -20}}}]})"));
    // The corner's lower right is at (960 - 100, -540 + 50), so it covers x from 560 to 860 and y
    // from -490 to -290. The inset takes its left half, 560 to 710, less 10 on each side: 570 to
    // 700. The points checked lie 5 units to either side of these edges.
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(3840, 2160)}) {
        const Picture picture = Shoot(size);
        EXPECT_EQ(ColorAt(picture, {565, -485}), Color(1, 0, 0, 1));
        EXPECT_EQ(ColorAt(picture, {555, -485}), kBlack);
        EXPECT_EQ(ColorAt(picture, {695, -305}), Color(0, 1, 0, 1));
        EXPECT_EQ(ColorAt(picture, {705, -305}), Color(1, 0, 0, 1));
    }
    scene.Get<RectTransform>("Corner").size.x = 600;
    scene.RunFrames();
    // At 600 wide the parent starts at 260 and the inset at 270. Moving the origin to the corner
    // and dividing by 1.5 units per pixel gives 820.
    EXPECT_NEAR(scene.Get<RectTransform>("Inset").WorldRect().min.x, (960 + 270) / 1.5f, 0.01f);
}

TEST(Canvas, SortsByOrderAndMultipliesGroups) {
    TestScene scene(OnCanvas(R"(
        {"name": "Outer", "components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
            {"name": "Above", "components": {"Canvas": {"sortingOrder": 5}, "CanvasGroup": {"alpha": 0.5},
                                             "Image": {"color": "#ff0000"}}}]},
        {"name": "Later", "components": {"Image": {"color": "#0000ff"}}})"));
    // The red one has a canvas of its own but still takes its parent group's alpha: 0.5 * 0.5 =
    // 0.25. It sorts above the later blue one, which shows through with the remaining 0.75.
    const Color seen = ColorAt(Shoot(), {900, 500});
    EXPECT_NEAR(seen.r, 0.25f, 0.01f);
    EXPECT_NEAR(seen.b, 0.75f, 0.01f);
}

TEST(Canvas, StacksOnlyTheActiveChildren) {
    TestScene scene(OnCanvas(R"(
        {"name": "List", "components": {"RectTransform": {}, "StackLayout": {"spacing": 10, "fitPadding": 5}},
         "children": [{"name": "Item${index}", "each": [true, false, true], "active": "=item",
                       "components": {"RectTransform": {"size": [100, "=40 + 10 * index"]}}}]})"));
    scene.RunFrames();
    // The heights are 40 and 60, as the inactive middle item gets neither room nor spacing: 5 + 40
    // + 10 + 60 + 5 = 120.
    EXPECT_EQ(scene.Get<RectTransform>("List").size.y, 120);
    // Positions are centres measured from the middle of the list: 60 - 5 - 20 = 35, and for the
    // last item 60 - 5 - 40 - 10 - 30 = -25.
    EXPECT_EQ(scene.Object("Item0").LocalPosition().y, 35);
    EXPECT_EQ(scene.Object("Item2").LocalPosition().y, -25);
}

TEST(Image, FillsFromTheLeftTheBottomOrClockwise) {
    TestScene scene(OnCanvas(R"({"name": "Meter", "components": {"RectTransform": {"size": 400}, "Image": {}}})"));
    auto& image = scene.Get<Image>("Meter");
    using enum Image::FillMethod;
    // Each digit is a quarter, clockwise from the top right.
    for (const auto& [method, amount, lit] : {std::tuple{Horizontal, 0.4f, "0011"},
                                              {Vertical, 0.4f, "0110"},
                                              {Radial, 0.1f, "0000"},
                                              {Radial, 0.2f, "1000"},
                                              {Radial, 0.7f, "1110"}}) {
        image.fillMethod = method;
        image.fillAmount = amount;
        const Picture picture = Shoot();
        std::string seen;
        // The points lie on the diagonals, at 0.125, 0.375, 0.625 and 0.875 of a clockwise turn
        // from the top. A radial fill of 0.1 therefore lights none of them, 0.2 the first and 0.7
        // three. A fill of 0.4 along an axis ends at -40, short of the points at 99.
        for (const Vec2 point : {Vec2(99, 99), Vec2(99, -99), Vec2(-99, -99), Vec2(-99, 99)}) {
            seen += ColorAt(picture, point).r > 0.5f ? '1' : '0';
        }
        EXPECT_EQ(seen, lit) << EnumName(method) << ' ' << amount;
    }
}

TEST(Text, IsAsSharpAtEveryResolution) {
    TestScene scene(OnCanvas(R"({"name": "T", "components": {"Text": {"text": "HIT 高塔", "fontSize": 90}}})"));
    const Ink small = InkOf(Shoot());
    const Ink large = InkOf(Shoot({3840, 2160}));
    EXPECT_NEAR(small.bounds.Center().x, 640, 3);
    EXPECT_NEAR(small.bounds.Center().y, 360, 5);
    // The large picture has three times the height, so the text must be three times as wide.
    EXPECT_NEAR(large.bounds.Size().x, 3 * small.bounds.Size().x, 6);
    EXPECT_GT(small.solid, small.blurred * 0.7);
    // Sharp edges grow with the outline's length. Enlarged ones would grow with its area, nine times.
    EXPECT_LT(large.blurred, 4 * small.blurred);
}

TEST(Text, ColoursRevealsAndMovesSingleCharacters) {
    TestScene scene(OnCanvas(R"({"name": "T", "components": {"Text": {
        "text": "塔 <color=#00ff00>O</color>X", "fontSize": 120, "color": "#ff0000"}}})"));
    auto& text = scene.Get<Text>("T");
    // The tags are not counted. The space is, and it keeps a glyph that is not visible, so the O
    // has index 2.
    ASSERT_EQ(text.CharacterCount(), 4);
    EXPECT_FALSE(text.Glyphs()[1].visible);
    // Only the O has any green in it, so this channel measures it alone, and the red channel
    // measures the other characters.
    const Rect green = InkOf(Shoot(), 1).bounds;
    EXPECT_NEAR(green.min.x, scene.Object("T").PointToWorld(text.Glyphs()[2].corners[0]).x, 1.5f);
    EXPECT_GT(InkOf(Shoot()).bounds.max.x, green.max.x);

    text.maxVisibleCharacters = 3;
    // With the X hidden, the red that is left ends before the O begins.
    EXPECT_LT(InkOf(Shoot()).bounds.max.x, green.min.x);

    for (Vec2& corner : text.Glyphs()[2].corners) corner.y += 150;
    scene.RunFrames();
    // 150 canvas units are 100 pixels at a height of 720, and the letter must move by exactly that
    // without changing sideways.
    EXPECT_EQ(InkOf(Shoot(), 1).bounds.min, green.min + Vec2(0, 100));
    text.ResetGlyphs();
    EXPECT_EQ(InkOf(Shoot(), 1).bounds, green);
}

TEST(WorldCanvas, StandsInTheWorldAndMovesWithTheCamera) {
    TestScene scene(R"([
        {"name": "Camera", "components": {"Camera": {"orthographicSize": 3.6}}},
        {"name": "Sign", "position": [2, 1], "scale": 0.01,
         "components": {"RectTransform": {"size": [200, 100]}, "WorldCanvas": {}},
         "children": [{"components": {"Text": {"text": "H", "fontSize": 100}}}]}])");
    scene.RunFrames();
    // The camera shows 3.6 units above and below its centre, so 720 rows give 100 pixels per unit.
    // The sign at (2, 1) appears at (640 + 200, 360 + 100).
    EXPECT_LT(Distance(InkOf(Shoot()).bounds.Center(), {840, 460}), 4);
    scene.Object("Camera").SetPosition({3, 0});
    scene.RunFrames();
    // With the camera at x = 3 the sign is one unit left of the centre, at 640 - 100 = 540.
    EXPECT_LT(Distance(InkOf(Shoot()).bounds.Center(), {540, 460}), 4);
}

}  // namespace
