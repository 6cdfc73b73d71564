/*
 * Gives the corners of an outline in world space and turns its edges into shadows of the last
 * light. CastInto needs that light to have been added already.
 */
#include "engine/render/shadow_caster.h"

#include "engine/render/view.h"

REGISTER_COMPONENT(ShadowCaster);

void ShadowCaster::Describe(Schema<ShadowCaster>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("points", &ShadowCaster::points);
    schema.Field("size", &ShadowCaster::size);
    schema.Field("offset", &ShadowCaster::offset);
    schema.Field("castsShadows", &ShadowCaster::castsShadows);
    schema.Field("selfShadows", &ShadowCaster::selfShadows);
}

Vec2 ShadowCaster::Corner(size_t index) const {
    static constexpr std::array<Vec2, 4> kBox{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    // Lets CastInto ask for the corner after the last: index 4 of a box is corner 0.
    index %= CornerCount();
    return Object().PointToWorld(offset + (points.empty() ? kBox[index] * size : points[index]));
}

Rect ShadowCaster::Bounds() const {
    const Rect bounds = points.empty() ? Rect::Around(Vec2(0.0f), size) : Rect::Holding(points);
    return Object().ToWorld().Bounds({bounds.min + offset, bounds.max + offset});
}

void ShadowCaster::CastInto(Lighting& lighting) const {
    const Vec2 source = lighting.lights.back().position;
    float doubleArea = 0.0f;
    bool holdsSource = false;
    for (size_t i = 0; i < CornerCount(); ++i) {
        const Vec2 from = Corner(i) - source;
        const Vec2 to = Corner(i + 1) - source;
        // The sum's sign tells the outline's winding, measured in the world so that mirrored
        // objects come out right.
        doubleArea += Cross(from, to);
        // Counts edges that cross the horizontal ray to the right of the light; an odd count means
        // it is inside. Relative to the light, (1, -1) to (1, 1) counts, and (-1, 1) to (-1, -1)
        // does not.
        if ((from.y > 0.0f) != (to.y > 0.0f) && (Cross(from, to) > 0.0f) == (to.y > from.y)) holdsSource = !holdsSource;
    }
    if (holdsSource) return;

    // Shadows thrown outwards begin at the far side; thrown inwards they begin at the near side, and cover the inside.
    const bool forwards = (doubleArea > 0.0f) != selfShadows;
    for (size_t i = 0; i < CornerCount(); ++i) {
        lighting.AddShadow(Corner(forwards ? i : i + 1), Corner(forwards ? i + 1 : i));
    }
}
