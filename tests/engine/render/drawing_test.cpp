#include "engine/assets/image_page.h"

#include <thread>

#include "engine/render/gl/device.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/volume.h"
#include "tests/engine/render/stage.h"
#include "tests/support/temp_folder.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

TEST(Drawing, SortsByLayerThenOrderThenDepthThenPlaceInTheScene) {
    Stage stage(R"({"name": "Red", "components": {"SpriteRenderer": {"color": "#ff0000"}}},
                   {"name": "Green", "components": {"SpriteRenderer": {"color": "#00ff00"}}})");
    auto& red = stage.Get<SpriteRenderer>("Red");
    auto& green = stage.Get<SpriteRenderer>("Green");
    red.Object().SetActive(false);
    red.Object().SetActive(true);
    EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
    green.Object().SetLocalPosition3({0, 0, 1});
    EXPECT_THAT(stage.At(0, 0), Shows(kRed));
    green.sortingOrder = 1;
    EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
    green.sortingLayer = SortingLayer::Named("Background");
    EXPECT_THAT(stage.At(0, 0), Shows(kRed));
}

TEST(Drawing, StockMaterialsBlend) {
    const std::pair<const char*, Color> cases[] = {
        {"lit", {0.75f, 0.25f, 0.25f, 1}}, {"additive", {1, 0.5f, 0.5f, 1}}, {"multiply", {0.5f, 0.25f, 0.25f, 1}}};
    for (const auto& [material, expected] : cases) {
        Stage stage(R"({"components": {"SpriteRenderer": {"color": "#808080"}}},
                       {"name": "Over", "components": {"SpriteRenderer": {"color": "#ff000080"}}})");
        stage.Call("Over", "SpriteRenderer.material", material);
        EXPECT_THAT(stage.At(0, 0), Shows(expected)) << material;
    }
}

// White art is drawn without its colour, and tinted art with it.
TEST(Drawing, DrawsBakedArt) {
    Stage stage(R"({"name": "Glow", "components": {"SpriteRenderer": {"sprite": "kit/glow", "color": "#00ff00"}}})");
    EXPECT_GT(stage.At(0, 0).g, 0.6f);
    EXPECT_LT(stage.At(0, 0).r, 0.05f);
    EXPECT_THAT(stage.At(stage.Get<Renderer>("Glow").Bounds().max.x * 0.98f, 0), Shows(kBlack));
    stage.Get<SpriteRenderer>("Glow").color = kWhite;
    EXPECT_GT(stage.At(0, 0).r, 0.6f);
    stage.Get<SpriteRenderer>("Glow").color = {1, 1, 1, 0.5f};
    EXPECT_LT(stage.At(0, 0).r, 0.55f);
}

/// How much neighbouring pixels differ in a small picture, and how bright it is.
struct Grain {
    float roughness = 0.0f;
    float brightness = 0.0f;
};

Grain Look() {
    const Picture picture = RenderSystem::Get().Capture({320, 180});
    Grain look;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 1; x < picture.width; ++x) {
            look.roughness += std::abs(picture.At(x, y).r - picture.At(x - 1, y).r);
            look.brightness += picture.At(x, y).r;
        }
    }
    return look;
}

/// Smoother than the same art drawn from its full-size pixels, and as bright.
void ExpectSmoothed(Stage& stage) {
    const Grain filtered = Look();
    stage.Get<Renderer>("Fern").material = Shading("vec4 Shade() { return textureLod(uTexture, vUv, 0.0); }");
    const Grain unfiltered = Look();
    EXPECT_LT(filtered.roughness, unfiltered.roughness * 0.85f);
    EXPECT_NEAR(filtered.brightness, unfiltered.brightness, unfiltered.brightness * 0.1f);
}

TEST(Drawing, ShrunkArtIsSmoothed) {
    Stage stage(R"({"name": "Fern", "components": {"SpriteRenderer": {"sprite": "heart/fern"}}})");
    ExpectSmoothed(stage);
}

// The page's mipmaps are made only when it is first drawn shrunk.
TEST(Drawing, ArtFirstDrawnFullSizeIsSmoothedOnceShrunk) {
    Stage stage(R"({"name": "Fern", "scale": 6, "components": {"SpriteRenderer": {"sprite": "heart/fern"}}})");
    RenderSystem::Get().Capture();
    stage.Get<Renderer>("Fern").Object().SetLocalScale(Vec2(1.0f));
    ExpectSmoothed(stage);
}

// A page is made on the device a strip of rows at a time, and so are its smaller levels: shrunk, each strip of it
// shows in its own place, and so does the short one at its top.
TEST(Drawing, ShrunkArtShowsEachStripOfItsPageInPlace) {
    constexpr std::array kBands{kRed, kGreen, kBlue};
    Bitmap pixels(8, 2 * kRowsPerStrip + 30);
    for (int y = 0; y < pixels.height; ++y) {
        const Color color = kBands[y / kRowsPerStrip];
        for (Texel& texel : std::span(&pixels.At(0, y), pixels.width)) {
            texel = {uint8_t(255 * color.r), uint8_t(255 * color.g), uint8_t(255 * color.b), 255};
        }
    }
    const TempFolder folder;
    folder.Write("bands.page", PackBitmap(pixels));
    static const ImagePage& page = *new ImagePage(folder.Path() + "/bands.page", pixels.width, pixels.height, false);
    static Sprite bands = Stage::Square();
    bands.page = &page;
    // Some 4 texels a pixel along each side: drawn from the smallest level.
    Stage stage(R"({"name": "Bands", "scale": [0.05, 0.8], "components": {"SpriteRenderer": {"material": "unlit"}}})");
    stage.Get<SpriteRenderer>("Bands").SetSprite(&bands);
    const auto at = [&](int row) { return stage.At(0.0f, 0.8f * ((row + 0.5f) / pixels.height - 0.5f)); };
    EXPECT_THAT(at(kRowsPerStrip / 2), Shows(kRed));
    EXPECT_THAT(at(3 * kRowsPerStrip / 2), Shows(kGreen));
    EXPECT_THAT(at(2 * kRowsPerStrip + 15), Shows(kBlue));
}

// The solid part of a sprite is drawn first and unblended, yet shows in its place in the order: over what is behind
// it, under what is in front, and tinted see-through it is blended like the rest. So it does whether what covers hides
// little of what is behind it, or, with a wall, most of it.
TEST(Drawing, TheSolidPartOfASpriteKeepsItsPlaceInTheOrder) {
    Sprite halves = Stage::Square();
    halves.opaque = false;
    halves.cover = {{{-0.5f, -0.5f}, {0.0f, 0.5f}}, {{0.0f, -0.5f}, {0.5f, 0.5f}}};
    halves.solidCover = 1;
    Stage stage(R"({"scale": 4, "components": {"SpriteRenderer": {"color": "#00ff00"}}},
        {"name": "Wall", "position": [0.5, 0], "scale": 3, "components": {"SpriteRenderer": {"material": "unlit"}}},
        {"name": "Halves", "scale": 2, "components": {"SpriteRenderer": {"color": "#ff0000", "material": "unlit"}}},
        {"position": [0, 0.5], "components": {"SpriteRenderer": {"color": "#0000ff80", "material": "unlit"}}})");
    auto& sprite = stage.Get<SpriteRenderer>("Halves");
    sprite.SetSprite(&halves);
    for (const bool walled : {false, true}) {
        stage.Get<Renderer>("Wall").Object().SetActive(walled);
        sprite.color = kRed;
        for (const float x : {-0.4f, 0.4f}) {
            EXPECT_THAT(stage.At(x, 0.5f), Shows(Color{0.5f, 0, 0.5f, 1})) << x << " " << walled;
            EXPECT_THAT(stage.At(x, -0.5f), Shows(kRed)) << x << " " << walled;
        }
        EXPECT_THAT(stage.At(-1.5f, 0), Shows(kGreen)) << walled;

        sprite.color = {1, 0, 0, 0.5f};
        const Color seenThrough = walled ? Color{1, 0.5f, 0.5f, 1} : Color{0.5f, 0.5f, 0, 1};
        for (const float x : {-0.4f, 0.4f}) EXPECT_THAT(stage.At(x, -0.5f), Shows(seenThrough)) << x << " " << walled;
    }
}

// A solid square turned by 45 degrees: at this size it reaches past the picture's corners, though its bounds do at
// any size that leaves the middle covered.
TEST(Drawing, WhatIsBehindACoverShowsWhereverTheCoverLeavesThePictureOpen) {
    Stage stage(R"({"scale": 20, "components": {"SpriteRenderer": {"color": "#00ff00"}}},
        {"name": "Cover", "rotation": 45, "scale": 12.5, "components": {"SpriteRenderer": {"color": "#ff0000", "material": "unlit", "sortingOrder": 1}}},
        {"components": {"SpriteRenderer": {"color": "#0000ff", "sortingOrder": 2}}})");
    const Vec2 corner = Vec2(Screen::kDefaultSize) / Vec2(Screen::kDefaultSize.y) * 3.0f - 0.1f;
    EXPECT_THAT(stage.At(0.0f, 0.0f), Shows(kBlue));
    EXPECT_THAT(stage.At(corner.x, corner.y), Shows(kRed));

    stage.Get<Renderer>("Cover").Object().SetLocalScale(Vec2(11.0f));
    EXPECT_THAT(stage.At(0.0f, 0.0f), Shows(kBlue));
    EXPECT_THAT(stage.At(1.0f, 0.0f), Shows(kRed));
    EXPECT_THAT(stage.At(corner.x, corner.y), Shows(kGreen));
    EXPECT_THAT(stage.At(-corner.x, -corner.y), Shows(kGreen));
}

// Two walls that meet hide all behind them, with the ground, though none of them does alone; pulled apart, what is
// behind them shows between them, above the ground.
TEST(Drawing, WhatIsBehindCoversThatMeetShowsOnlyWhereTheyPartWays) {
    Stage stage(R"({"scale": 20, "components": {"SpriteRenderer": {"color": "#00ff00"}}},
        {"position": [0, -3], "scale": [20, 4], "components": {"SpriteRenderer": {"color": "#ffffff", "material": "unlit", "sortingOrder": 1}}},
        {"position": [-5, 0], "scale": [10, 8], "components": {"SpriteRenderer": {"color": "#ff0000", "material": "unlit", "sortingOrder": 2}}},
        {"name": "Right", "position": [5, 0], "scale": [10, 8], "components": {"SpriteRenderer": {"color": "#0000ff", "material": "unlit", "sortingOrder": 2}}})");
    EXPECT_THAT(stage.At(-0.25f, 1.0f), Shows(kRed));
    EXPECT_THAT(stage.At(0.25f, 1.0f), Shows(kBlue));
    stage.Get<Renderer>("Right").Object().SetLocalPosition(Vec2(5.5f, 0.0f));
    EXPECT_THAT(stage.At(-0.25f, 1.0f), Shows(kRed));
    EXPECT_THAT(stage.At(0.25f, 1.0f), Shows(kGreen));
    EXPECT_THAT(stage.At(0.25f, -2.5f), Shows(kWhite));
    EXPECT_THAT(stage.At(0.75f, 1.0f), Shows(kBlue));
}

// What is plain and unlit at the back, and stays put, is drawn once for the pictures after it, in bands over a few
// frames: each place is asked in as many frames as it takes to draw and then copy it, and the pictures must agree,
// after every change.
TEST(Drawing, WhatStaysPutAtTheBackShowsEveryChange) {
    Stage stage(
        R"({"name": "Far", "scale": 20, "components": {"SpriteRenderer": {"color": "#ff0000", "material": "unlit"}}},
        {"name": "Cloud", "position": [-2, 0], "components": {"SpriteRenderer": {"color": "#0000ff", "material": "unlit", "sortingOrder": 1}}},
        {"name": "Front", "position": [2, 0], "components": {"SpriteRenderer": {"color": "#00ff00", "sortingOrder": 2}}})");
    const auto steady = [&](float x, float y) {
        const Color first = stage.At(x, y);
        for (int i = 0; i < 6; ++i) {
            stage.RunFrames();
            EXPECT_EQ(stage.At(x, y), first) << x << " " << y;
        }
        return first;
    };
    EXPECT_THAT(steady(0, 0), Shows(kRed));
    EXPECT_THAT(steady(-2, 0), Shows(kBlue));
    const Color front = steady(2, 0);

    stage.Get<SpriteRenderer>("Far").color = kGreen;
    EXPECT_THAT(steady(0, 0), Shows(kGreen));
    EXPECT_THAT(steady(0, 2.5f), Shows(kGreen));
    EXPECT_THAT(steady(0, -2.5f), Shows(kGreen));
    stage.Object("Cloud").SetLocalPosition(Vec2(0.0f));
    EXPECT_THAT(steady(0, 0), Shows(kBlue));
    EXPECT_THAT(steady(-2, 0), Shows(kGreen));
    stage.Object("Camera").SetLocalPosition(Vec2(1.0f, 0.0f));
    EXPECT_THAT(steady(0, 0), Shows(kBlue));
    EXPECT_THAT(steady(-2, 0), Shows(kGreen));
    stage.Object("Front").SetLocalPosition(Vec2(-2.0f, 0.0f));
    EXPECT_THAT(steady(-2, 0), Shows(front));
    EXPECT_THAT(steady(2, 0), Shows(kGreen));

    stage.Object("Far").SetActive(false);
    EXPECT_THAT(steady(2, 0), Shows(kBlack));
    stage.Get<Camera>("Camera").backgroundColor = kRed;
    EXPECT_THAT(steady(2, 0), Shows(kRed));
    EXPECT_THAT(steady(0, 0), Shows(kBlue));
}

// The back, drawn apart, is whole even where a wall in front hid it from the scene's depth test in the pictures before.
TEST(Drawing, WhatStaysPutAtTheBackIsWholeWhereAWallHidIt) {
    Stage stage(
        R"({"name": "Far", "scale": 20, "components": {"SpriteRenderer": {"color": "#ff0000", "material": "unlit"}}},
        {"name": "Wall", "scale": [8, 6], "components": {"SpriteRenderer": {"color": "#0000ff", "sortingOrder": 1}}})");
    for (int i = 0; i < 8; ++i) {
        stage.RunFrames();
        EXPECT_THAT(stage.At(5, 0), Shows(kRed));
    }
    stage.Object("Wall").SetActive(false);
    EXPECT_THAT(stage.At(0, 0), Shows(kRed));
}

// While the view only moves, what was kept of the plain unlit back, and of a heap of lit sprites drawn unlit, is moved
// by whole pixels: it is what drawing it afresh with the view half a pixel away at most shows, even once the view has
// moved out past what was kept.
TEST(Drawing, WhatIsKeptMovesWithTheViewByWholePixels) {
    constexpr std::string_view kScenes[] = {
        R"({"name": "Far", "components": {"SpriteRenderer": {"sortingLayer": "Far", "sprite": "heart/backdrop/far",
            "drawMode": "Tiled", "size": [40, 16], "material": "unlit"}}})",
        R"({"name": "Sun", "components": {"Light": {"type": "Global"}}},
           {"name": "Fern", "each": 40, "position": ["=index * 0.05 - 1", "=sin(index * 77) * 0.2"],
            "components": {"SpriteRenderer": {"sprite": "heart/fern"}}})",
    };
    constexpr glm::ivec2 kSize = Screen::kDefaultSize / 4;
    // The stage's view is six units high.
    constexpr float kPixelsPerUnit = kSize.y / 6.0f;
    // Drawn where the view lies, with nothing kept from before: a picture of another size keeps nothing.
    const auto settled = [&](Stage& stage) {
        RenderSystem::Get().Capture(kSize / 2);
        for (int i = 0; i < 30; ++i) {
            stage.RunFrames();
            RenderSystem::Get().Capture(kSize);
        }
        return RenderSystem::Get().Capture(kSize);
    };
    // By a third of a pixel, by most of a pixel more, up, by many pixels at once, and back; none halfway between two.
    // A heap that the view leaves is drawn afresh where the view lies: there it lies on whole pixels.
    const Vec2 places[] = {{0.011f, 0.0f}, {0.357f, 0.0f}, {0.357f, 0.2f}, {4.1f, 0.2f}, {4.1f, -3.6f}, {0.0f, 0.0f}};
    for (const std::string_view scene : kScenes) {
        std::vector<Picture> drawn;
        for (const Vec2 place : places) {
            Stage fresh(scene);
            fresh.Object("Camera").SetLocalPosition(glm::round(place * kPixelsPerUnit) / kPixelsPerUnit);
            drawn.push_back(settled(fresh));
        }
        Stage stage(scene);
        settled(stage);
        for (size_t i = 0; i < std::size(places); ++i) {
            stage.Object("Camera").SetLocalPosition(places[i]);
            stage.RunFrames();
            const Picture moved = RenderSystem::Get().Capture(kSize);
            ASSERT_EQ(moved.pixels.size(), drawn[i].pixels.size());
            int unlike = 0;
            for (size_t byte = 0; byte < moved.pixels.size(); ++byte) {
                unlike += std::abs(moved.pixels[byte] - drawn[i].pixels[byte]) > 1;
            }
            EXPECT_EQ(unlike, 0) << scene << "\n" << places[i].x << " " << places[i].y;
        }
    }
}

// A window's picture leaves a page out until the page is read and made on the device by a thread of its own; then the
// art looks as it does when drawn at once.
TEST(Drawing, ArtReadAheadIsLeftOutUntilItIsAllThereAndThenLooksTheSame) {
    constexpr std::string_view kTree =
        R"({"name": "Tree", "components": {"SpriteRenderer": {"sprite": "factory/window"}}})";
    std::vector<uint8_t> atOnce;
    std::vector<uint8_t> without;
    {
        Stage stage(kTree);
        atOnce = RenderSystem::Get().Capture().pixels;
        stage.Get<Renderer>("Tree").Object().SetActive(false);
        without = RenderSystem::Get().Capture().pixels;
        stage.RunFrames(25 * 60);  // long enough for the device to let go of the page
        RenderSystem::Get().Capture();
    }
    Stage stage(kTree, {.readsAhead = true});
    int pictures = 1;
    for (std::vector<uint8_t> shown; (shown = RenderSystem::Get().Capture().pixels) != atOnce; ++pictures) {
        ASSERT_EQ(shown, without) << "picture " << pictures;
        ASSERT_LT(pictures, 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The first picture never waits for it; how many more go without it is up to the threads that read and make it.
    EXPECT_GT(pictures, 1);
}

// Art that comes back just when a stall would show, such as a loading screen's, is made ahead and kept: however long
// it goes unseen, the first picture that shows it has it.
TEST(Drawing, ArtKeptReadyIsInTheFirstPictureThatShowsIt) {
    Stage stage(R"({"name": "Tree", "active": false, "components": {"SpriteRenderer": {"sprite": "factory/window"}}})",
                {.readsAhead = true});
    DrawList art;
    art.AddSprite(*stage.Get<SpriteRenderer>("Tree").GetSprite(), kWhite);
    gl::Device::Get().KeepReady(art, 0.0f);
    const std::vector<uint8_t> without = RenderSystem::Get().Capture().pixels;
    stage.RunFrames(25 * 60);  // long enough for the device to let go of a page that is not kept
    ASSERT_EQ(RenderSystem::Get().Capture().pixels, without);
    stage.Object("Tree").SetActive(true);
    EXPECT_NE(RenderSystem::Get().Capture().pixels, without);
}

// Art that was read ahead unpacks on the thread that makes it on the device: if it turns out damaged there, it is
// named once, and the rest of the picture is drawn.
TEST(Drawing, ArtReadAheadThatTurnsOutDamagedIsNamedOnceAndLeftOut) {
    const TempFolder folder;
    const std::string packed = PackBitmap(Bitmap(8, 8));
    folder.Write("torn.page", packed.substr(0, packed.size() - 2));
    // The device may still name it after the test.
    static const ImagePage& page = *new ImagePage(folder.Path() + "/torn.page", 8, 8, /*repeats=*/false);
    Stage stage(R"({"components": {"SpriteRenderer": {"color": "#00ff00"}}},
                   {"name": "Torn", "position": [0, 0, -1], "components": {"SpriteRenderer": {}}})",
                {.readsAhead = true});
    static Sprite torn = Stage::Square();
    torn.page = &page;
    stage.Get<SpriteRenderer>("Torn").SetSprite(&torn);

    std::string errors;
    for (int picture = 0; errors.empty(); ++picture) {
        ASSERT_LT(picture, 1000);
        EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
        errors = stage.TakeErrors();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(errors, AllOf(HasSubstr("torn.page"), HasSubstr("damaged")));
    for (int picture = 0; picture < 3; ++picture) EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
    EXPECT_EQ(stage.TakeErrors(), "");
}

// A page each, some 128 MiB in all, and none that the tests before them leave on the device.
constexpr std::array kBigPages{
    "heart/lantern_heart", "rite/blossom_tree",       "astral/orrery_outer",   "dungeon/vault", "thumbnails/0",
    "valley/tower",        "portraits/darurur_stare", "portraits/tallow_calm", "zizare/pillar", "temple/arcade",
    "story/page"};

// Past their budget the device lets go of pages sooner, the one idle longest first: it is then read and made again
// before it shows. One drawn of late stays.
TEST(Drawing, PastTheBudgetThePageIdleLongestGoesFirst) {
    std::string objects;
    for (size_t i = 0; i < kBigPages.size(); ++i) {
        objects += fmt::format(
            R"({}{{"name": "S{}", "active": false, "components": {{"SpriteRenderer": {{"sprite": "{}"}}}}}})",
            i ? ", " : "", i, kBigPages[i]);
    }
    Stage stage(objects, {.readsAhead = true});
    const std::vector<uint8_t> blank = RenderSystem::Get().Capture().pixels;
    SceneObject* shown = nullptr;
    // How many pictures leave it out.
    const auto show = [&](size_t i) {
        if (shown) shown->SetActive(false);
        shown = &stage.Object(fmt::format("S{}", i));
        shown->SetActive(true);
        int left = 0;
        for (; RenderSystem::Get().Capture().pixels == blank; ++left) {
            EXPECT_LT(left, 1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        stage.RunFrames(90);
        return left;
    };
    for (size_t i = 0; i < kBigPages.size(); ++i) EXPECT_GT(show(i), 0) << kBigPages[i];
    EXPECT_EQ(show(kBigPages.size() - 2), 0);
    EXPECT_GT(show(0), 0);
}

// Past the budget, once the camera cuts to a place where none of what it showed is seen, the art that only the old
// place drew goes without waiting to be idle: back there, some of it is read and made again before it shows. A camera
// that moves on its way keeps it all.
TEST(Drawing, PastTheBudgetArtLeftBehindByACutGoesWithoutWaitingToBeIdle) {
    // Side by side and small.
    std::string objects;
    for (size_t i = 0; i < kBigPages.size(); ++i) {
        objects += fmt::format(
            R"({}{{"name": "S{}", "position": [{}, 0], "scale": 0.05, "components": {{"SpriteRenderer": {{"sprite": "{}"}}}}}})",
            i ? ", " : "", i, -4.5f + 0.9f * static_cast<float>(i), kBigPages[i]);
    }
    std::vector<uint8_t> all;
    {
        Stage stage(objects);
        all = RenderSystem::Get().Capture().pixels;
        for (size_t i = 0; i < kBigPages.size(); ++i) stage.Object(fmt::format("S{}", i)).SetActive(false);
        stage.RunFrames(25 * 60);  // long enough for the device to let go of the pages
        RenderSystem::Get().Capture();
    }
    for (const float away : {5.0f, 50.0f}) {
        Stage stage(objects, {.readsAhead = true});
        for (int pictures = 0; RenderSystem::Get().Capture().pixels != all; ++pictures) {
            ASSERT_LT(pictures, 1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::vector<uint8_t> back;
        for (const float x : {away, away, 0.0f}) {
            stage.Object("Camera").SetLocalPosition(Vec2(x, 0.0f));
            stage.RunFrames();
            back = RenderSystem::Get().Capture().pixels;
        }
        EXPECT_EQ(back == all, away < 10.0f) << away;
    }
}

TEST(Drawing, SlicedKeepsItsBorderAndTiledRepeatsTheMiddle) {
    Sprite framed = Stage::Square();
    framed.border = {0.25f, 0.25f, 0.25f, 0.25f};
    Stage stage(R"({"name": "S", "components": {"SpriteRenderer": {"drawMode": "Sliced", "size": [4, 2]}}})");
    auto& renderer = stage.Get<SpriteRenderer>("S");
    renderer.SetSprite(&framed);
    renderer.material = Shading("vec4 Shade() { return vec4(vUv.x, vLocal.x, 0, 1); }");

    EXPECT_NEAR(stage.At(-1.8f, 0).r, 0.2f, 0.03f);
    EXPECT_NEAR(stage.At(0.875f, 0).r, 0.625f, 0.03f);
    renderer.SetDrawMode(SpriteDrawMode::Tiled);
    for (const float x : {-1.65f, -1.15f, 1.35f}) EXPECT_NEAR(stage.At(x, 0).r, 0.35f, 0.03f) << x;
    EXPECT_NEAR(stage.At(1, 0).g, 0.75f, 0.03f);
    renderer.SetFlipX(true);
    EXPECT_NEAR(stage.At(1, 0).g, 0.25f, 0.03f);

    renderer.SetSize({0.2f, 2});
    EXPECT_THAT(stage.At(0.2f, 0), Shows(kBlack)) << "borders that do not fit shrink";
}

TEST(Drawing, MasksActOnTheirOwnGroup) {
    Stage stage(R"({"name": "Mask", "components": {"SpriteMask": {"maskGroup": 1}}},
        {"position": [2, 0], "components": {"SpriteMask": {}}},
        {"name": "S", "scale": 6, "components": {"SpriteRenderer": {"color": "#ff0000", "maskGroup": 1,
                                                                    "maskInteraction": "VisibleInsideMask"}}})");
    EXPECT_THAT(stage.At(0, 0), Shows(kRed));
    EXPECT_THAT(stage.At(2, 0), Shows(kBlack));
    stage.Get<Renderer>("S").maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_THAT(stage.At(0, 0), Shows(kBlack));
    EXPECT_THAT(stage.At(2, 0), Shows(kRed));

    stage.Call("Mask", "SpriteMask.sprite", "kit/glow");
    const float rim = stage.Get<Renderer>("Mask").Bounds().max.x * 0.9f;
    EXPECT_THAT(stage.At(0, 0), Shows(kBlack));
    EXPECT_THAT(stage.At(rim, 0), Shows(kRed)) << "where the sprite is faint there is no mask";
}

TEST(Drawing, AMeshMaskHasTheShapeOfItsMesh) {
    Stage stage(R"({"name": "Mask", "components": {"MeshMask": {"maskGroup": 2}}},
        {"name": "S", "scale": 6, "components": {"SpriteRenderer": {"color": "#ff0000", "maskGroup": 2,
                                                                    "maskInteraction": "VisibleInsideMask"}}})");
    EXPECT_THAT(stage.At(0, 0), Shows(kBlack)) << "an empty mesh shows nothing";
    Mesh& mesh = stage.Get<MeshRenderer>("Mask").EditMesh();
    mesh.vertices = {{{-1, -1}}, {{1, -1}}, {{0, 1}}};
    mesh.triangles = {0, 1, 2};
    EXPECT_THAT(stage.At(0, -0.5f), Shows(kRed));
    EXPECT_THAT(stage.At(0.8f, 0.8f), Shows(kBlack));
    EXPECT_THAT(stage.At(2, 0), Shows(kBlack));
}

TEST(Drawing, MeshesAndLinesFollowTheirEdits) {
    Stage stage(R"({"name": "M", "position": [20, 0], "components": {"MeshRenderer": {"color": "#ff0000"}}},
        {"name": "L", "position": [0, 2], "scale": 0.5, "components": {"LineRenderer": {
            "points": [[-4, 0], [0, 0], [0, 0], [0, 20]], "startWidth": 0.4, "endWidth": 0.4, "color": "#0000ff"}}})");
    EXPECT_THAT(stage.At(-1, 2.12f), Shows(kBlue));
    EXPECT_THAT(stage.At(-1, 2.3f), Shows(kBlack));
    stage.Get<LineRenderer>("L").SetPoint(3, {4, 0});
    EXPECT_THAT(stage.At(1, 2), Shows(kBlue));

    Mesh& mesh = stage.Get<MeshRenderer>("M").EditMesh();
    mesh.vertices = {{{-21, -1}}, {{-19, -1}}, {{-20, 1}}};
    mesh.triangles = {0, 1, 2, 0, 1, 99};
    EXPECT_THAT(stage.At(0, 0), Shows(kRed));
    EXPECT_THAT(stage.At(0.9f, 0.9f), Shows(kBlack));
}

TEST(Materials, AUniformTakesTheRenderersValueThenTheMaterialsThenTheGlobalOne) {
    Stage stage(R"({"name": "A", "components": {"SpriteRenderer": {}}},
                   {"name": "B", "position": [2, 0], "components": {"SpriteRenderer": {}}})");
    const Asset<Material> material = Shading(R"(
        uniform float _Level; uniform vec4 _Tint; uniform vec4 _Spots[50]; uniform int _On;
        vec4 Shade() { return vec4(vec3(_Level) + _Tint.rgb + _Spots[49].rgb * float(_On), 1); })");
    stage.Get<Renderer>("A").material = stage.Get<Renderer>("B").material = material;

    ShaderValues::Globals().SetFloat("_Level", 0.2f);
    EXPECT_THAT(stage.At(0, 0), Shows(Gray(0.2f)));
    material->values.SetFloat("_Level", 0.5f);
    EXPECT_EQ(stage.Read("A", "SpriteRenderer._Level").AsFloat(), 0.5f);
    stage.Call("A", "SpriteRenderer._Level", 0);
    stage.Call("A", "SpriteRenderer.vector_Tint", "#ff0000");
    EXPECT_THAT(stage.At(0, 0), Shows(kRed));
    EXPECT_THAT(stage.At(2, 0), Shows(Gray(0.5f)));

    ShaderValues::Globals().SetInt("_On", 1);
    ShaderValues::Globals().SetVectorArray("_Spots", std::vector(50, kGreen));
    EXPECT_THAT(stage.At(0, 0), Shows(kRed + kGreen));
    ShaderValues::Globals().SetVectorArray("_Spots", std::vector(3, kGreen));
    EXPECT_THAT(stage.At(0, 0), Shows(kRed));
}

// A window's picture has the shaders of what is around the view made before they come into it, once no art has
// come for a while, and where nothing shows.
TEST(Materials, AShaderAroundTheViewIsMadeAheadUnseen) {
    Stage stage(R"({"name": "Near", "position": [8, 0], "components": {"SpriteRenderer": {}}})", {.readsAhead = true});
    stage.Get<Renderer>("Near").material = Shading("vec4 Shade() {\n return nonsense; }");
    const std::vector<uint8_t> empty = RenderSystem::Get().Capture().pixels;
    EXPECT_EQ(stage.TakeErrors(), "") << "not in a picture that new art may be drawn in";
    stage.RunFrames(60);
    for (int picture = 0; picture < 3; ++picture) ASSERT_EQ(RenderSystem::Get().Capture().pixels, empty);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("test.glsl: 0:2"));

    stage.Get<Renderer>("Near").material = Shading("vec4 Shade() { return vec4(0, 1, 0, 1); }");
    for (int picture = 0; picture < 3; ++picture) ASSERT_EQ(RenderSystem::Get().Capture().pixels, empty);
    stage.Get<Renderer>("Near").Object().SetLocalPosition(Vec2(0.0f));
    EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
    stage.Get<Renderer>("Near").material = Shading("vec4 Shade() {\n return nonsense; }");
    stage.At(0, 0);
    EXPECT_EQ(stage.TakeErrors(), "") << "once is enough";
}

// Nor in the pictures just after the view cuts to another place: all that they draw there is new to the device.
TEST(Materials, AShaderAroundTheViewIsNotMadeJustAfterACut) {
    Stage stage(R"({"name": "Near", "position": [58, 0], "components": {"SpriteRenderer": {}}})", {.readsAhead = true});
    // Unlike any before it: a shader that fails is named only once.
    stage.Get<Renderer>("Near").material = Shading("vec4 Shade() {\n return elsewhere; }");
    RenderSystem::Get().Capture();
    stage.RunFrames(60);
    RenderSystem::Get().Capture();
    ASSERT_EQ(stage.TakeErrors(), "") << "too far to be expected";

    stage.Object("Camera").SetLocalPosition(Vec2(50.0f, 0.0f));
    for (int frame = 0; frame < 30; ++frame) {
        stage.RunFrames();
        RenderSystem::Get().Capture();
    }
    EXPECT_EQ(stage.TakeErrors(), "");
    stage.RunFrames(60);
    RenderSystem::Get().Capture();
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("test.glsl: 0:2"));
}

TEST(Materials, BadFilesAreNamedAndTheRestIsDrawn) {
    Stage stage(R"({"components": {"SpriteRenderer": {"color": "#00ff00"}}},
                   {"name": "Bad", "components": {"SpriteRenderer": {}}})");
    auto& bad = stage.Get<SpriteRenderer>("Bad");
    bad.material = Shading("vec4 Shade() {\n return rubbish; }");
    EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("test.glsl: 0:2"));
    stage.At(0, 0);
    EXPECT_EQ(stage.TakeErrors(), "") << "once is enough";

    static const ImagePage lostPage("lost.page", 4, 4, false);
    Sprite lost = Stage::Square();
    lost.page = &lostPage;
    bad.material = {};
    bad.SetSprite(&lost);
    EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("lost.page"));

    EXPECT_FALSE(stage.Load(R"([{"components": {"SpriteRenderer": {"material": "absent"}}}])"));
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("shaders/absent.json"));
}

TEST(RenderPass, ShowsWhatIsBehindWhileItsOwnerIsEnabled) {
    for (const auto event : {RenderPassEvent::InSortingOrder, RenderPassEvent::AfterTransparents}) {
        Stage stage(R"({"components": {"SpriteRenderer": {"color": "#ff0000"}}},
            {"name": "Water", "scale": 4, "components": {"SpriteRenderer": {}}},
            {"position": [1, 1], "components": {"SpriteRenderer": {"color": "#00ff00"}}},
            {"name": "Owner", "components": {"Volume": {}}})");
        stage.Get<Renderer>("Water").material =
            Shading("uniform sampler2D _Behind; vec4 Shade() { return texture(_Behind, vScreen).brga; }", "Wet");
        RenderSystem::Get().AddPass(stage.Get<Volume>("Owner"), {event, "_Behind", "Wet"});

        EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
        EXPECT_THAT(stage.At(1, 1), Shows(event == RenderPassEvent::InSortingOrder ? kGreen : kBlue));
        stage.Object("Owner").SetActive(false);
        EXPECT_THAT(stage.At(0, 0), Shows(kWhite));
    }
}

// Ground drawn after the copy, beside the water, hides the wall behind it from the start, unless the water reads the
// copy where it lies: there the copy shows the wall. Each wall has its own colour, so that a copy that misses what
// the water reads shows the wall of the picture before.
TEST(RenderPass, TheCopyShowsWhatWasDrawnBeforeItWhereverTheShaderReaches) {
    const std::pair<std::optional<Vec2>, Color> cases[] = {{std::nullopt, kBlue}, {Vec2(0.1f, 0.0f), kGreen}};
    for (const auto& [reach, wall] : cases) {
        Stage stage(R"({"name": "Wall", "scale": 20, "components": {"SpriteRenderer": {}}},
            {"name": "Water", "position": [-3, 0], "components": {"SpriteRenderer": {"sortingOrder": 1}}},
            {"position": [2, 0], "scale": [8.4, 6], "components": {"SpriteRenderer": {"color": "#ff0000", "material": "unlit", "sortingOrder": 2}}},
            {"name": "Owner", "components": {"Volume": {}}})");
        stage.Get<SpriteRenderer>("Wall").color = wall;
        stage.Get<Renderer>("Water").material =
            Shading("uniform sampler2D _Behind; vec4 Shade() { return texture(_Behind, vScreen + vec2(0.1, 0.0)); }",
                    "Wet", reach);
        RenderSystem::Get().AddPass(stage.Get<Volume>("Owner"), {RenderPassEvent::InSortingOrder, "_Behind", "Wet"});

        EXPECT_THAT(stage.At(-3, 0), Shows(wall)) << reach.has_value();
        EXPECT_THAT(stage.At(3, 0), Shows(kRed));
        EXPECT_THAT(stage.At(-4.5f, 0), Shows(wall));
    }
}

TEST(RenderTexture, IsDrawnInTheFrameThatShowsIt) {
    Stage stage(R"({"name": "Eye", "position": [50, 0], "components": {"Camera": {"targetTexture": "reflection"}}},
        {"name": "Far", "position": [50, 0], "scale": 20, "components": {"SpriteRenderer": {"color": "#ff0000"}}},
        {"name": "Mirror", "components": {"SpriteRenderer": {"values": {"_RenTex": {"renderTexture": "reflection"}}}}})");
    stage.Get<Renderer>("Mirror").material =
        Shading("uniform sampler2D _RenTex; vec4 Shade() { return texture(_RenTex, vLocal); }");
    EXPECT_THAT(stage.At(0, 0), Shows(kRed));

    stage.Get<Camera>("Eye").targetTexture->Resize(32, 32);
    stage.Get<Renderer>("Far").color = kBlue;
    EXPECT_THAT(stage.At(0, 0), Shows(kBlue));

    stage.Object("Eye").SetPosition({0, 0});
    EXPECT_THAT(stage.At(0, 0), Shows(kBlack)) << "a camera does not see its own picture";
}

TEST(Volume, BlendsByPriorityWeightAndRegion) {
    Stage stage(R"({"scale": 100, "components": {"SpriteRenderer": {"color": "#404040"}}},
        {"name": "High", "active": false, "components": {"Volume": {"priority": 1, "postExposure": 0, "weight": 0.5}}},
        {"components": {"Volume": {"postExposure": 2.2, "regionSize": 10}}},
        {"name": "Edges", "active": false, "components": {"Volume": {"vignetteIntensity": 1}}})");
    EXPECT_THAT(stage.At(0, 0), Shows(Gray(0.5f)));
    stage.Object("Edges").SetActive(true);
    EXPECT_THAT(stage.At(0, 0), Shows(Gray(0.5f)));
    EXPECT_THAT(stage.At(5, 2.8f), Shows(kBlack));
    stage.Object("High").SetActive(true);
    EXPECT_THAT(stage.At(0, 0), Shows(Gray(0.355f)));
    stage.Object("Camera").SetPosition({7, 0});
    EXPECT_THAT(stage.At(7, 0), Shows(Gray(0.25f)));
}

TEST(Volume, AVignetteAloneShadesAsTheFullPostProcessingDoes) {
    Stage stage(R"({"scale": 100, "components": {"SpriteRenderer": {"color": "#808080"}}},
        {"components": {"Volume": {"vignetteIntensity": 0.4, "vignetteSmoothness": 0.9, "vignetteColor": "#4060ff"}}},
        {"name": "Gain", "active": false, "components": {"Volume": {"postExposure": 0.0001}}})");
    // From the untouched middle, through where the shade first shows, out to a corner.
    const std::array points{Vec2(0.0f), Vec2(1.5f, 0.8f), Vec2(3.0f, 1.5f), Vec2(-4.5f, 2.2f), Vec2(5.2f, -2.9f)};
    std::vector<Color> alone;
    for (const Vec2 point : points) alone.push_back(stage.At(point.x, point.y));
    EXPECT_THAT(alone[0], Shows(Gray(0.5f)));
    EXPECT_THAT(alone[1], Shows(Gray(0.5f)));
    EXPECT_THAT(alone[4], Shows(Color{0.35f, 0.4f, 0.8f, 1.0f}));

    stage.Object("Gain").SetActive(true);
    for (size_t i = 0; i < points.size(); ++i) EXPECT_THAT(stage.At(points[i].x, points[i].y), Shows(alone[i])) << i;
}

TEST(Volume, TheLensBendsTheEdgesAndNotTheCentre) {
    Stage stage(R"({"components": {"SpriteRenderer": {"color": "#00ff00"}}},
        {"position": [4.5, 2], "scale": 0.5, "components": {"SpriteRenderer": {"color": "#ff0000"}}},
        {"name": "Lens", "components": {"Volume": {"lensDistortionIntensity": 1}}})");
    EXPECT_THAT(stage.At(0, 0), Shows(kGreen));
    EXPECT_THAT(stage.At(4.5f, 2), Shows(kBlack));
    EXPECT_THAT(stage.At(3.78f, 1.68f), Shows(kRed));
    EXPECT_THAT(stage.At(0.8f, 0), Shows(kBlack));
    stage.Get<Volume>("Lens").lensDistortionScale = 2.0f;
    EXPECT_THAT(stage.At(0.8f, 0), Shows(kGreen));
}

TEST(Overlay, IsUntouchedByPostProcessingAndShowsEditedRows) {
    struct Panel : Overlay {
        void DrawOverlay(DrawList& list, Vec2 size) override {
            list.style.clip = Rect{{0, 0}, {size.x / 2, size.y}};
            list.AddRect(&texture, {{0, 0}, size}, {{0, 0}, {1, 1}}, kGreen);
        }
        Texture texture{3, 2, Texture::Format::Gray};
    } panel;
    Stage stage(R"({"components": {"Volume": {"postExposure": -5, "vignetteIntensity": 1}}})");
    EXPECT_THAT(stage.At(-5, 2.8f), Shows(kBlack));

    std::ranges::fill(panel.texture.EditRows(1, 1), 255);
    EXPECT_THAT(stage.At(-5, 2.8f), Shows(kGreen));
    EXPECT_THAT(stage.At(-5, -2.8f), Shows(kBlack));
    EXPECT_THAT(stage.At(5, 2.8f), Shows(kBlack));
}

TEST(Picture, ReportsAFileThatCannotBeWritten) {
    TestScene scene;
    const TempFolder folder;
    const Picture picture = RenderSystem::Get().Capture({16, 9});
    EXPECT_TRUE(picture.SavePng(folder.Path() + "/shot.png"));
    EXPECT_FALSE(picture.SavePng(folder.Path() + "/absent/shot.png"));
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("absent/shot.png"));
}

}  // namespace
