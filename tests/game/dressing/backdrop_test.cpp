#include "engine/render/render_system.h"
#include "tests/support/test_scene.h"

namespace {

constexpr glm::ivec2 kSize{320, 180};  // 30 pixels to a unit

Picture Shoot(TestScene& scene, float cameraX, std::string_view objects) {
    EXPECT_TRUE(scene.Load(
        fmt::format(R"([{{"position": [{}, 0], "components": {{"Camera": {{}}}}}}, {}])", cameraX, objects)));
    scene.RunFrames();
    return RenderSystem::Get().Capture(kSize);
}

/// A solid layer is drawn as one quad over the view, and one that can be seen through as the boxes of its tiles.
constexpr std::array kSprites{"terrain/temple/fill", "heart/backdrop/middle"};

std::string Layer(std::string_view sprite, float left, float width, std::string_view sortingLayer = "Default") {
    return fmt::format(R"({{"position": [{}, -20], "components": {{"Backdrop": {{
        "sprite": "{}", "size": [{}, 40], "distance": 0.75, "material": "unlit", "sortingLayer": "{}"}}}}}})",
                       left, sprite, width, sortingLayer);
}

/// The largest difference between a pixel of `a` and the one `shift` pixels to its left in `b`.
float Difference(const Picture& a, const Picture& b, int shift = 0) {
    float largest = 0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = shift; x < kSize.x; ++x) largest = std::max(largest, Length(a.At(x, y) - b.At(x - shift, y)));
    }
    return largest;
}

TEST(Backdrop, SlidesByWhatItsDistanceLeavesOfTheCamerasWay) {
    TestScene scene;
    for (const std::string_view sprite : kSprites) {
        const Picture before = Shoot(scene, -2, Layer(sprite, -30, 60));
        const Picture after = Shoot(scene, 2, Layer(sprite, -30, 60));
        EXPECT_LT(Difference(before, after, 30), 0.05f) << sprite;
        EXPECT_GT(Difference(before, after, 0), 0.2f) << sprite;
    }
}

TEST(Backdrop, TwoSideBySideLookLikeOne) {
    TestScene scene;
    for (const std::string_view sprite : kSprites) {
        const Picture whole = Shoot(scene, 0, Layer(sprite, -30, 60));
        const std::string halves = Layer(sprite, -17, 18.3f) + "," + Layer(sprite, 1.3f, 20);
        EXPECT_LT(Difference(whole, Shoot(scene, 0, halves)), 0.05f) << sprite;
    }
}

/// A back wall from its outline, in the colour given.
std::string Wall(std::string_view points, std::string_view color) {
    return fmt::format(R"({{"components": {{"Terrain": {{
        "theme": "terrain/heart_wall", "points": {}, "color": "{}", "sortingLayer": "Wall"}}}}}})",
                       points, color);
}

// What a solid wall hides of a layer behind it is left undrawn, and a wall that can be seen through, however little,
// hides nothing: the pictures must be the same, whatever the wall's outline and wherever it stands against the tiles.
TEST(Backdrop, LeavesOutOnlyWhatASolidWallInFrontOfItHides) {
    TestScene scene;
    struct Case {
        std::string_view points;
        std::string_view sortingLayer;  // of the layer, which a wall on "Wall" is drawn after or before
    };
    const std::array cases{
        Case{"[[-3.3, -1.2], [2.7, -1.2], [2.7, 4], [-3.3, 4]]", "Sky"},
        Case{"[[-9, -4], [9, -4], [9, 1.1], [-9, 1.1]]", "Sky"},
        Case{"[[-9, -4], [4, -4], [4, 2.2], [1, 2.2], [1, 0.3], [-2, -1], [-9, -1]]", "Sky"},
        Case{"[[-3.3, -1.2], [2.7, -1.2], [2.7, 4], [-3.3, 4]]", "Behind"},
    };
    for (const std::string_view sprite : kSprites) {
        for (const Case& one : cases) {
            const auto shoot = [&](std::string_view color) {
                return Shoot(scene, 0, Layer(sprite, -30, 60, one.sortingLayer) + "," + Wall(one.points, color));
            };
            EXPECT_LT(Difference(shoot("#ffffff"), shoot("#fffffffe")), 0.02f) << sprite << " " << one.points;
        }
    }
}

}  // namespace
