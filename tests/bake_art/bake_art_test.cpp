/*
 * Bakes small SVG drawings from one temporary folder into another, opens the resulting atlas and
 * compares its sprites with what was drawn. Expected positions are in units from the pivot with y
 * upwards, whereas drawings count downwards from the top left, so the numbers are converted with
 * the drawing's data-ppu. Colours are read back through Sample, shapes through a sprite's quad,
 * cover boxes and outline. The last two tests bake repeatedly into the same output to see what is
 * remade and what is reported.
 */
#include "tools/bake_art/bake_art.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/sprite_atlas.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Texel kRed{255, 0, 0, 255};
constexpr Texel kBlue{0, 0, 255, 255};

std::string Svg(std::string_view attributes, std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
}

std::string Square(std::string_view fill, std::string_view attributes = "") {
    return Svg(fmt::format(R"(viewBox="0 0 16 16" {})", attributes),
               fmt::format(R"(<rect width="16" height="16" fill="{}"/>)", fill));
}

/// What a renderer would show at a point given in units from the pivot.
Texel Sample(const Sprite& sprite, Vec2 point) {
    const Bitmap page = sprite.page->AcquirePixels().value();
    const Vec2 pixel = sprite.UvAt(point) * Vec2(page.width, page.height);
    return page.At(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
}

// The folders belong to the fixture, so each test gets its own pair, and what one Bake leaves in
// built is there for the next Bake of the same test.
class BakeArt : public testing::Test {
protected:
    bake::Outcome Bake() { return bake::BakeArt(sources.Path(), built.Path()); }

    SpriteAtlas BakeAndOpen(std::string_view name) {
        // EXPECT rather than ASSERT, since gtest's fatal assertions need a function that returns
        // void.
        EXPECT_THAT(Bake().errors, ElementsAre());
        return {built.Path(), name};
    }

    TempFolder sources;
    TempFolder built;
};

TEST_F(BakeArt, TrimmingKeepsEveryPixelWhereItWasDrawn) {
    sources.Write("props/post.svg", Svg(R"(viewBox="0 0 100 200" data-ppu="100" data-pivot="50 180")", R"(
        <rect x="40" y="20" width="20" height="80" fill="red"/>
        <rect x="40" y="100" width="20" height="80" fill="blue" opacity="0.5"/>)"));
    const SpriteAtlas atlas = BakeAndOpen("props");

    const Sprite& post = *atlas.Find("props/post");
    // The size keeps the whole viewBox, while the quad shrinks to the art and one clear pixel
    // around it: left (40 - 50) / 100 - 0.01 = -0.11, bottom (180 - 180) / 100 - 0.01 = -0.01, top
    // (180 - 20) / 100 + 0.01 = 1.61.
    EXPECT_EQ(post.size, Vec2(1, 2));
    EXPECT_LT(Distance(post.quad.min, {-0.11f, -0.01f}), 1e-5f);
    EXPECT_LT(Distance(post.quad.max, {0.11f, 1.61f}), 1e-5f);
    EXPECT_FALSE(post.opaque);
    // Half a pixel either side of the seam between the rectangles: 180 - 80.5 = 99.5 is in the
    // last red row, 180 - 79.5 = 100.5 in the first blue one.
    EXPECT_EQ(Sample(post, {0, 0.805f}), kRed);
    const Texel half = Sample(post, {0, 0.795f});
    EXPECT_NEAR(half.a, 128, 1);
    // Colour is stored multiplied by alpha, so half-transparent pure blue has equal blue and
    // alpha.
    EXPECT_EQ(half.b, half.a);
}

TEST_F(BakeArt, EachMarkedGroupIsDrawnAloneAndCanUseTheOthers) {
    // The green square is outside the marked groups, so it becomes no sprite and must not show
    // behind those that are. The leg borrows the arm's rectangle by its id, although the arm
    // itself is not drawn with it.
    sources.Write("doll/parts.svg", Svg(R"(viewBox="0 0 100 100" data-ppu="100" data-scale="2")", R"svg(
        <rect width="100" height="100" fill="green"/>
        <g data-sprite="arm" data-pivot="20 20"><rect id="limb" x="10" y="10" width="20" height="40" fill="red"/></g>
        <g transform="translate(10 0)"><g data-sprite="leg" data-pivot="top"><use href="#limb"/></g></g>
        <g data-sprite="coat" data-rect="0 0 50 50"><rect width="100" height="100" fill="blue"/></g>)svg"));
    const SpriteAtlas atlas = BakeAndOpen("doll");

    ASSERT_EQ(atlas.Sprites().size(), 3u);
    EXPECT_EQ(Sample(*atlas.Find("doll/arm"), {0.05f, -0.25f}), kRed);
    // data-scale 2 gives 200 pixels per unit, so the clear pixel is 0.005 wide: (20 - 10) / 100 +
    // 0.005. The leg's width below is 0.2 with one such pixel on either side.
    EXPECT_NEAR(atlas.Find("doll/arm")->quad.max.y, 0.105f, 1e-5f);
    // A named pivot refers to the sprite's own box, not to the viewBox: the shifted limb spans 20
    // to 40, so this point is near 30, 45. From the top of the viewBox it would be 50, 35, where
    // the leg has nothing.
    EXPECT_EQ(Sample(*atlas.Find("doll/leg"), {0, -0.35f}), kRed);
    EXPECT_NEAR(atlas.Find("doll/leg")->size.x, 0.21f, 1e-5f);
    EXPECT_EQ(atlas.Find("doll/coat")->size, Vec2(0.5f));
    EXPECT_TRUE(atlas.Find("doll/coat")->opaque);
}

TEST_F(BakeArt, SlicedAndRepeatingSpritesStayWholeAndNeighboursDoNotBleed) {
    const std::string dot = R"(<rect x="6" y="6" width="4" height="4" fill="red"/>)";
    sources.Write("kit/frame.svg", Svg(R"(viewBox="0 0 16 16" data-ppu="1" data-border="1 2 3 4")", dot));
    sources.Write("kit/tile.svg", Svg(R"(viewBox="0 0 16 16" data-wrap="repeat")", dot));
    sources.Write("kit/blue.svg", Square("blue", R"(data-ppu="1")"));
    const SpriteAtlas atlas = BakeAndOpen("kit");

    const Sprite& frame = *atlas.Find("kit/frame");
    // The dot fills only the middle 4 of 16 pixels, yet nothing is trimmed, since the border
    // widths count from the edges of the whole drawing.
    EXPECT_EQ(frame.quad, frame.Bounds());
    EXPECT_EQ(Vec4(frame.border.left, frame.border.top, frame.border.right, frame.border.bottom), Vec4(1, 2, 3, 4));
    // Repeating works on a whole texture, so such a sprite needs a page to itself, with uv from 0
    // to 1.
    EXPECT_TRUE(atlas.Find("kit/tile")->page->repeats);
    EXPECT_EQ(atlas.Find("kit/tile")->uv, (Rect{{0, 0}, {1, 1}}));
    EXPECT_EQ(atlas.Find("kit/blue")->page, frame.page);
    // The square ends 8 units from its centre, so 8.5 is the middle of the first pixel outside it.
    // Blue there means that the edge is repeated into the padding, where filtering would otherwise
    // pick up something else.
    for (float corner : {-8.5f, 8.5f}) EXPECT_EQ(Sample(*atlas.Find("kit/blue"), Vec2(corner)), kBlue);
}

TEST_F(BakeArt, LargeSpritesSpillOntoFurtherPagesAndLeaveTheirHolesUncovered) {
    const std::string ring = Svg(R"(viewBox="0 0 1100 1100" data-ppu="1100")",
                                 R"(<circle cx="550" cy="550" r="520" fill="none" stroke="red" stroke-width="40"/>)");
    sources.Write("big/a.svg", ring);
    sources.Write("big/b.svg", ring);
    const SpriteAtlas atlas = BakeAndOpen("big");

    EXPECT_EQ(atlas.Pages().size(), 2u);
    // Counts the boxes instead of looking for one, because a half-clear pixel under two boxes
    // would be blended twice, and one under none would be missing.
    const auto timesCovered = [&](Vec2 point) {
        const std::vector<Rect>& cover = atlas.Find("big/b")->cover;
        return std::count_if(cover.begin(), cover.end(), [&](const Rect& box) { return box.Contains(point); });
    };
    EXPECT_EQ(timesCovered({0.1f, 0.1f}), 0);
    // The stroke covers radii 500 to 540, and 0.489 units is 538 pixels, just within its outer
    // edge. Starting at half a degree keeps the points off the axes.
    for (float angle = 0.5f; angle < 360; ++angle) EXPECT_EQ(timesCovered(Rotated({0.489f, 0}, angle)), 1) << angle;
}

TEST_F(BakeArt, ATallSpriteAmongSmallOnesLeavesLittleOfItsPageEmpty) {
    std::string body =
        R"(<g data-sprite="pillar" data-rect="0 0 24 600"><rect width="24" height="600" fill="red"/></g>)";
    for (int index = 0; index < 16; ++index) {
        body += fmt::format(R"(<g data-sprite="tile_{0}" data-rect="{1} 0 60 60"><rect x="{1}" width="60" height="60"
            fill="blue"/></g>)",
                            index, 100 + 100 * index);
    }
    sources.Write("hall/parts.svg", Svg(R"(viewBox="0 0 1700 600" data-ppu="1")", body));
    const SpriteAtlas atlas = BakeAndOpen("hall");

    ASSERT_EQ(atlas.Pages().size(), 1u);
    const ImagePage& page = atlas.Pages().front();
    double padded = 0;
    // Adds 8 pixels of padding to each dimension; a unit is one pixel here. With quads as large as
    // their data-rect that is 32 x 608 for the pillar and 68 x 68 for each of 16 tiles, 93440 in
    // all, so the page must stay below 186880.
    for (const Sprite& sprite : atlas.Sprites()) padded += (sprite.quad.Size().x + 8) * (sprite.quad.Size().y + 8);
    // In one row beside the pillar the tiles would leave a page some seven times as large as they are.
    EXPECT_LT(page.width * page.height, 2 * padded);
    EXPECT_EQ(Sample(*atlas.Find("hall/pillar"), {0, 0}), kRed);
    for (const Sprite& sprite : atlas.Sprites()) {
        if (&sprite == atlas.Find("hall/pillar")) continue;
        for (float corner : {-29.5f, 29.5f}) EXPECT_EQ(Sample(sprite, Vec2(corner)), kBlue) << sprite.name;
    }
}

TEST_F(BakeArt, ALargeSpriteHasAPageOfItsOwn) {
    // 16 units at 63.5 pixels each give 1016 pixels; 8 of padding make 1024, and the page is one
    // larger.
    sources.Write("menu/backdrop.svg", Square("blue", R"(data-ppu="1" data-scale="63.5")"));
    sources.Write("menu/button.svg", Square("red", R"(data-ppu="1")"));
    sources.Write("menu/knob.svg", Square("red", R"(data-ppu="1")"));
    const SpriteAtlas atlas = BakeAndOpen("menu");

    const Sprite& backdrop = *atlas.Find("menu/backdrop");
    ASSERT_EQ(atlas.Pages().size(), 2u);
    EXPECT_NE(backdrop.page, atlas.Find("menu/button")->page);
    EXPECT_EQ(atlas.Find("menu/knob")->page, atlas.Find("menu/button")->page);
    // 1016 pixels and their padding, and a clear one more: a side that is a power of two costs the device shaders
    // of its own.
    EXPECT_EQ(Vec2(backdrop.page->width, backdrop.page->height), Vec2(1025));
    // 0.01 units from the edge is 0.6 of a pixel, so this reads the outermost pixels.
    for (float corner : {-7.99f, 7.99f}) EXPECT_EQ(Sample(backdrop, Vec2(corner)), kBlue);
}

TEST_F(BakeArt, OnlyTheSolidMiddleOfALargeSpriteIsCoveredAsSolid) {
    sources.Write("big/disc.svg",
                  Svg(R"(viewBox="0 0 400 400" data-ppu="400")", R"(<circle cx="200" cy="200" r="190" fill="red"/>)"));
    const SpriteAtlas atlas = BakeAndOpen("big");
    const Sprite& disc = *atlas.Find("big/disc");
    // With no solid box the loop below would pass without checking anything, and with solid boxes
    // alone the soft rim would have nothing to draw it.
    ASSERT_GT(disc.solidCover, 0u);
    ASSERT_LT(disc.solidCover, disc.cover.size());
    // Its solid boxes are drawn without blending, which an outline would lose.
    EXPECT_THAT(disc.outline, ElementsAre());

    const auto solidAt = [&](Vec2 point) {
        // The solid boxes come first in cover, solidCover of them.
        const auto solid = std::span(disc.cover).first(disc.solidCover);
        return std::any_of(solid.begin(), solid.end(), [&](const Rect& box) { return box.Contains(point); });
    };
    EXPECT_TRUE(solidAt({0.01f, 0.01f}));
    // What filtering of shrunk art reaches must be solid too: 8 pixels in from the edge at the least.
    const float solidRadius = (190.0f - 8.0f) / 400.0f;
    // The limit is 182 / 400 = 0.455. A disc is convex, so a box with all four corners within it
    // lies within it wholly.
    for (size_t index = 0; index < disc.solidCover; ++index) {
        const Rect& box = disc.cover[index];
        for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
            EXPECT_LE(glm::length(corner), solidRadius) << index;
        }
    }
    // 0.47 units is 188 pixels, inside the disc's 190 but past the limit, so these points must be
    // left to the other boxes.
    for (float angle = 0.5f; angle < 360; angle += 5) EXPECT_FALSE(solidAt(Rotated({0.47f, 0}, angle))) << angle;
}

/// Every pixel of the sprite that shows, and the clear one beside it that filtering reaches, lies within its outline,
/// and the outline within the quad. Gives the outline's area.
float ExpectOutlineHoldsAllItShows(const Sprite& sprite) {
    const std::vector<Vec2>& outline = sprite.outline;
    EXPECT_GE(outline.size(), 3u);
    EXPECT_LE(outline.size(), Sprite::kMaxOutlineCorners);
    // Works for a convex outline that runs anticlockwise: the point must lie to the left of each
    // edge, give or take rounding. An outline running the other way would fail for its inner
    // points.
    const auto inside = [&](Vec2 point) {
        for (size_t i = 0; i < outline.size(); ++i) {
            if (Cross(outline[(i + 1) % outline.size()] - outline[i], point - outline[i]) < -1e-6f) return false;
        }
        return true;
    };
    const Bitmap page = sprite.page->AcquirePixels().value();
    // The size of one page pixel in units, from the number of pixels that the uv spans.
    const Vec2 texel = sprite.quad.Size() / (sprite.uv.Size() * Vec2(page.width, page.height));
    for (float y = sprite.quad.min.y; y < sprite.quad.max.y; y += texel.y) {
        for (float x = sprite.quad.min.x; x < sprite.quad.max.x; x += texel.x) {
            const Vec2 point = Vec2(x, y) + texel * 0.5f;
            if (Sample(sprite, point).a == 0) continue;
            for (const Vec2 reach : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                // From a pixel's centre the far side of its neighbour is 1.5 texels away, so 1.49
                // stays just inside it. Within a convex outline the four diagonal points vouch for
                // everything between them. The clamp serves pixels at the quad's edge, beyond
                // which the outline may not go.
                const Vec2 near = glm::clamp(point + reach * texel * 1.49f, sprite.quad.min, sprite.quad.max);
                EXPECT_TRUE(inside(near)) << sprite.name << " at " << near.x << ", " << near.y;
            }
        }
    }
    for (const Vec2 corner : outline) {
        EXPECT_TRUE(sprite.quad.Grown(1e-5f).Contains(corner)) << sprite.name << " at " << corner.x << ", " << corner.y;
    }
    float area = 0.0f;
    // The shoelace formula, positive for an anticlockwise outline.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

TEST_F(BakeArt, ASmallSpriteWithClearCornersHasAnOutlineThatHoldsAllItShows) {
    sources.Write("props/cone.svg",
                  Svg(R"(viewBox="0 0 100 100" data-ppu="100")", R"(<path d="M50,5 L95,95 L5,95 Z" fill="red"/>)"));
    sources.Write("props/block.svg", Square("blue", R"(data-ppu="16")"));
    const SpriteAtlas atlas = BakeAndOpen("props");

    EXPECT_THAT(atlas.Find("props/block")->outline, ElementsAre());
    const Sprite& cone = *atlas.Find("props/cone");
    ASSERT_GE(cone.outline.size(), 3u);
    // The triangle covers 90 x 90 / 2 = 4050 pixels of a quad of about 92 x 92 = 8464, so 0.8
    // leaves the outline room for its margin.
    EXPECT_LT(ExpectOutlineHoldsAllItShows(cone), 0.8f * cone.quad.Size().x * cone.quad.Size().y);
}

// A large round glow has no solid part, and its boxes still reach into the corners that an outline leaves out.
TEST_F(BakeArt, ALargeSoftSpriteIsDrawnWithinItsOutlineRatherThanItsBoxes) {
    sources.Write("big/glow.svg", Svg(R"(viewBox="0 0 256 256" data-ppu="256")",
                                      R"(<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">)"
                                      R"(<stop offset="0" stop-color="#fff" stop-opacity="1"/>)"
                                      R"(<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>)"
                                      R"svg(<circle cx="128" cy="128" r="128" fill="url(#g)"/>)svg"));
    const SpriteAtlas atlas = BakeAndOpen("big");
    const Sprite& glow = *atlas.Find("big/glow");
    ASSERT_GT(glow.cover.size(), 1u);
    ASSERT_EQ(glow.solidCover, 0u);
    ASSERT_GE(glow.outline.size(), 3u);

    float boxes = 0.0f;
    for (const Rect& box : glow.cover) boxes += box.Area();
    EXPECT_LT(ExpectOutlineHoldsAllItShows(glow), boxes);
}

TEST_F(BakeArt, RemakesOnlyWhatChanged) {
    sources.Write("a/one.svg", Square("red"));
    sources.Write("a/two.svg", Square("red"));
    sources.Write("b/one.svg", Square("red"));
    EXPECT_EQ(Bake().made, 5);  // three drawings and two atlases

    // The same text written again: a change is judged by content, not by the file's having been
    // written.
    sources.Write("a/one.svg", Square("red"));
    EXPECT_EQ(Bake().made, 0);

    sources.Write("a/one.svg", Square("blue"));
    // The changed drawing and the atlas of its folder.
    EXPECT_EQ(Bake().made, 2);
    EXPECT_EQ(Sample(*BakeAndOpen("a").Find("a/one"), Vec2(0)), kBlue);

    std::filesystem::remove(sources.Path() + "/a/two.svg");
    std::filesystem::remove_all(sources.Path() + "/b");
    // Deleting a source must reach the output too: the atlas loses the sprite, and a folder that
    // is gone loses its atlas and pages.
    EXPECT_EQ(BakeAndOpen("a").Find("a/two"), nullptr);
    EXPECT_THAT(bake::FindFiles(built.Path() + "/art/b", {".atlas", ".page"}), ElementsAre());
}

TEST_F(BakeArt, AFaultyDrawingIsNamedOnEveryRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"<svg>\n<g></svg>", "bad.svg: line 2"},
        {Svg("", "<rect/>"), "bad.svg: the <svg> element needs a viewBox"},
        {Svg(R"(viewBox="0 0 8 8")", ""), "bad.svg: \"bad\" draws nothing"},
        {Square("red", R"(data-pivot="middle")"), "bad.svg: data-pivot=\"middle\""},
        {Square("red", R"(data-ppu="0")"), "bad.svg: data-ppu must be above 0"},
        {Square("red", R"(data-scale="1000")"), "bad.svg: 16000x16000"},
        {Square("red", R"(data-sprite="good")"), "kit: two sprites are called \"good\""},
    };
    sources.Write("kit/good.svg", Square("red"));
    for (const auto& [text, error] : cases) {
        sources.Write("kit/bad.svg", text);
        // The second run has unchanged input, and a drawing remembered as done despite its error
        // would go unreported there. ElementsAre with one matcher also demands a single error for
        // each fault.
        for (int run = 0; run < 2; ++run) EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr(error)));
    }
}

}  // namespace
