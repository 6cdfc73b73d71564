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

std::string Layer(float left, float width) {
    return fmt::format(R"({{"position": [{}, -20], "components": {{"Backdrop": {{
        "sprite": "terrain/temple/fill", "size": [{}, 40], "distance": 0.75, "material": "unlit"}}}}}})",
                       left, width);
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
    const Picture before = Shoot(scene, -2, Layer(-30, 60));
    const Picture after = Shoot(scene, 2, Layer(-30, 60));
    EXPECT_LT(Difference(before, after, 30), 0.05f);
    EXPECT_GT(Difference(before, after, 0), 0.2f);
}

TEST(Backdrop, TwoSideBySideLookLikeOne) {
    TestScene scene;
    const Picture whole = Shoot(scene, 0, Layer(-30, 60));
    EXPECT_LT(Difference(whole, Shoot(scene, 0, Layer(-17, 18.3f) + "," + Layer(1.3f, 20))), 0.05f);
}

}  // namespace
