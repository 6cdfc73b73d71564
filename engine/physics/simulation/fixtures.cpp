/*
 * Keeps the Box2D fixtures of a shape in step with its convex pieces. FitFixtures walks the pieces
 * and gives each fixture the next slot in shape.fixtures, Fit reuses or replaces what that slot
 * holds, and slots left over are destroyed. Reuse therefore depends on the pieces coming in the
 * same order each time.
 */
#include "engine/physics/simulation/fixtures.h"

namespace sim {
namespace {

void Copy(const Convex& piece, b2CircleShape& circle) {
    circle.m_p = ToBox2D(piece.points[0]);
    circle.m_radius = piece.radius;
}

/// Member by member, since b2PolygonShape::Set welds near points and aborts if too few are left.
void Copy(const Convex& piece, b2PolygonShape& polygon) {
    Vec2 sum(0.0f);
    for (int i = 0; i < piece.count; ++i) {
        polygon.m_vertices[i] = ToBox2D(piece.points[i]);
        polygon.m_normals[i] = ToBox2D(piece.Normal(i));
        sum += piece.points[i];
    }
    polygon.m_count = piece.count;
    // The mean of the corners, which lies inside any convex polygon.
    polygon.m_centroid = ToBox2D(sum / static_cast<float>(piece.count));
    polygon.m_radius = piece.radius;
}

/// With its skin, it is exactly as wide as the discs.
Convex ShaftOf(const Convex& capsule) {
    // A radius of 0.5 gives a skin of 0.01 and a half width of 0.49. At a radius of 0.01 the skin
    // shrinks to 0.005, so the box keeps some width of its own.
    const float skin = std::min(kSkin, capsule.radius / 2.0f);
    const Vec2 side = capsule.Normal(0) * (capsule.radius - skin);
    const Vec2 from = capsule.points[0];
    const Vec2 to = capsule.points[1];
    return {4, skin, {from + side, to + side, to - side, from - side}};
}

template <class NativeShape>
void Fit(Shape& shape, b2Body& body, size_t index, const Convex& piece) {
    NativeShape native;
    Copy(piece, native);
    // The slot must exist before the reference below is taken, since growing the list may move its
    // elements.
    if (index == shape.fixtures.size()) shape.fixtures.push_back(nullptr);

    b2Fixture*& fixture = shape.fixtures[index];
    if (fixture && fixture->GetType() == native.GetType()) {
        *static_cast<NativeShape*>(fixture->GetShape()) = native;
        return;
    }
    // A fixture cannot change its kind of shape, so a disc that becomes a polygon needs a new one.
    if (fixture) body.DestroyFixture(fixture);
    b2FixtureDef definition;
    // CreateFixture clones the shape, so a local one is enough.
    definition.shape = &native;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
    fixture = body.CreateFixture(&definition);
}

void DestroyFixturesFrom(Shape& shape, size_t index) {
    for (size_t i = index; i < shape.fixtures.size(); ++i)
        shape.fixtures[i]->GetBody()->DestroyFixture(shape.fixtures[i]);
    shape.fixtures.resize(index);
}

}  // namespace

void FitFixtures(Shape& shape, b2Body& body) {
    // Read before any slot is added: new fixtures are measured on creation, so a first fit needs
    // no move.
    const bool reshaped = !shape.fixtures.empty();
    size_t count = 0;
    for (const Convex& piece : shape.pieces) {
        if (piece.IsPolygon()) {
            Fit<b2PolygonShape>(shape, body, count++, piece);
            continue;
        }
        // One point makes one disc and a capsule two, so a polygon followed by a capsule fills
        // slot 0, then 1 to 3.
        for (const Vec2 end : piece.Points())
            Fit<b2CircleShape>(shape, body, count++, Convex::Circle(end, piece.radius));
        if (piece.count == 2) Fit<b2PolygonShape>(shape, body, count++, ShaftOf(piece));
    }
    DestroyFixturesFrom(shape, count);
    // Moving a body is the only way to have Box2D measure its fixtures again.
    if (reshaped) body.SetTransform(body.GetPosition(), body.GetAngle());
}

void DestroyFixtures(Shape& shape) { DestroyFixturesFrom(shape, 0); }

bool IsCapsuleShaft(const Shape& shape, const b2Fixture& fixture) {
    return shape.capsule && fixture.GetType() == b2Shape::e_polygon;
}

}  // namespace sim
