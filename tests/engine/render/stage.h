#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/test_scene.h"

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

inline Color Gray(float level) { return {level, level, level, 1.0f}; }

MATCHER_P(Shows, color, fmt::format("is about ({}, {}, {})", color.r, color.g, color.b)) {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    return Length(Vec3(arg) - Vec3(color)) < 0.04f;
}

/// A scene with a camera on the origin that sees 3 units up and down. Sprite renderers that were given no sprite
/// show a solid white unit square.
class Stage : public TestScene {
public:
    explicit Stage(std::string_view objects = "{}", WorldOptions options = {})
        : TestScene(fmt::format(R"([{{"name": "Camera", "components": {{"Camera": {{}}}}}}, {}])", objects), options) {
        for (SpriteRenderer* renderer : GetWorld().FindAll<SpriteRenderer>(/*includeInactive=*/true)) {
            if (!renderer->GetSprite()) renderer->SetSprite(&Square());
        }
    }

    static const Sprite& Square() {
        static const Rect quad = Rect::Around(Vec2(0.0f), Vec2(1.0f));
        static const Sprite square{
            .size = Vec2(1.0f), .quad = quad, .uv = {Vec2(0.0f), Vec2(1.0f)}, .cover = {quad}, .opaque = true};
        return square;
    }

    /// Draws the frame and gives the pixel that shows that point of the world.
    Color At(float x, float y) {
        constexpr int kShrink = 4;
        const Vec2 pixel = Get<Camera>("Camera").WorldToScreen({x, y}) / static_cast<float>(kShrink);
        const Picture picture = RenderSystem::Get().Capture(Screen::kDefaultSize / kShrink);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

inline Asset<Material> Shading(std::string source, std::string pass = {}, std::optional<Vec2> reach = {}) {
    return std::shared_ptr<const Material>(std::make_shared<Material>(Material{
        .shaderPath = "test.glsl", .shaderSource = std::move(source), .pass = std::move(pass), .reach = reach}));
}
