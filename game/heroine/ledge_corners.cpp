/*
 * On waking, visits each point of the polygon, tests the two edges that meet there, and puts a
 * small trigger box on the layer "Ledge" wherever they form an upper outer corner.
 */
#include "game/heroine/ledge_corners.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(LedgeCorners);

namespace {

constexpr float kLedgeSize = 0.25f;
/// Rise over run: a top may tilt this much, and a face may lean this far outwards.
constexpr float kMostTilt = 0.2f;

/// `top` and `face` lead away from the corner.
bool IsLedge(Vec2 top, Vec2 face) {
    const bool level = std::abs(top.x) >= kLedgeSize && std::abs(top.y) <= kMostTilt * std::abs(top.x);
    // Positive if the face leans away from under the top. An undercut face gives a negative number
    // and passes.
    const float outwards = -face.x * Sign(top.x);
    return level && face.y <= -kLedgeSize && outwards <= kMostTilt * -face.y;
}

}  // namespace

void LedgeCorners::OnLoaded() { Require(Get<PolygonCollider>() != nullptr, "needs a PolygonCollider beside it"); }

void LedgeCorners::Awake() {
    const PolygonCollider& ground = *Get<PolygonCollider>();
    const std::vector<Vec2>& points = ground.Points();
    const size_t count = points.size();

    float winding = 0.0f;
    // The sum is twice the signed area. Only its sign matters: it tells which way round the points
    // run.
    for (size_t i = 0; i < count; ++i) winding += Cross(points[i], points[(i + 1) % count]);

    for (size_t i = 0; i < count; ++i) {
        Vec2 top = points[(i + 1) % count] - points[i];
        Vec2 face = points[(i + count - 1) % count] - points[i];
        // Must be worked out before the swap, which would turn the sign of the cross product.
        const bool convex = Cross(top, face) * winding > 0.0f;
        // Either neighbour may be the top, depending on the side and the winding.
        if (!IsLedge(top, face)) std::swap(top, face);
        if (!convex || !IsLedge(top, face)) continue;

        SceneObject& ledge = World::Get().CreateObject("Ledge", &Object());
        ledge.SetLayer(Layers::Find("Ledge"));
        // Puts the box's outer upper corner on the point: for a right-hand corner the centre moves
        // by (-0.125, -0.125).
        ledge.SetLocalPosition(points[i] + Vec2(Sign(top.x), -1.0f) * kLedgeSize * 0.5f);
        ledge.Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize(Vec2(kLedgeSize));
            box.SetTrigger(true);
            box.SetMaterial(ground.Material());
        });
    }
}
