#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

/// What is done to a camera's finished picture.
struct PostEffects {
    bool ChangesNothing() const { return vignette == 0.0f && exposure == 0.0f && !Distorts(); }
    bool Distorts() const { return distortion != 0.0f || distortionScale != 1.0f; }

    float vignette = 0.0f;
    float vignetteSmoothness = 0.6f;
    Color vignetteColor = kBlack;
    float distortion = 0.0f;
    float distortionScale = 1.0f;
    float exposure = 0.0f;  // stops
};

/// A light as the light map draws it, in world space.
struct LightShape {
    static constexpr size_t kMaxOutline = 16;

    /// The part of the view that it reaches.
    Rect area;
    Vec3 color{1.0f};
    Vec2 position{0.0f};
    /// An outer radius of 0 reaches any distance.
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    float falloffPower = 1.0f;
    /// The cone's axis, and the angles from it in radians.
    Vec2 direction = kUp;
    float innerHalfAngle = kPi;
    float outerHalfAngle = kPi;
    /// With an outline, the light fills it and fades over `falloff` outside it.
    std::array<Vec2, kMaxOutline> outline{};
    int outlineSize = 0;
    float falloff = 0.0f;

    float sourceRadius = 0.0f;
    float shadowStrength = 0.0f;
    /// Its run of the indices of Lighting::shadows.
    uint32_t firstShadowIndex = 0;
    uint32_t shadowIndexCount = 0;
};

struct Lighting {
    /// Adds, to the last light, the shadow that an edge throws on its right-hand side.
    void AddShadow(Vec2 from, Vec2 to);

    Vec3 ambient{1.0f};
    /// How much of the lamps' light shows in the air.
    float haze = 0.0f;
    std::vector<LightShape> lights;
    /// Each vertex carries the ends of its edge in `uv` and `local`.
    DrawList shadows;
};

/// All that the graphics device needs to draw one camera's picture. It knows nothing of scenes.
struct View {
    /// Before that batch of `scene`, what has been drawn so far is copied into the texture of that name.
    struct Copy {
        size_t batch = 0;
        std::string_view textureName;
    };

    Affine worldToClip;
    /// Around all that the camera sees.
    Rect bounds;
    Color background = kBlack;
    float time = 0.0f;
    /// The pictures of one frame, as a screenshot adds to it, are drawn alike.
    uint64_t frame = 0;

    Lighting lighting;
    DrawList masks;
    DrawList scene;
    std::vector<Copy> copies;
    PostEffects post;
};
