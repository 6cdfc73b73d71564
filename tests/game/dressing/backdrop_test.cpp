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

std::string Layer(std::string_view sprite, float left, float width) {
    return fmt::format(R"({{"position": [{}, -20], "components": {{"Backdrop": {{
        "sprite": "{}", "size": [{}, 40], "distance": 0.75, "material": "unlit"}}}}}})",
                       left, sprite, width);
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

}  // namespace
