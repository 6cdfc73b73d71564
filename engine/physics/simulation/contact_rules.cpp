#include "engine/physics/simulation/contact_rules.h"

#include <box2d/b2_distance.h>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/fixtures.h"

namespace sim {
namespace {

/// Pieces whose surfaces differ by less than this make one smooth surface.
constexpr float kSeamHeight = 0.01f;
/// The widest crack that counts as a seam.
constexpr float kSeamWidth = 0.05f;
/// The cosine within which a contact's normal is taken for that of a face.
constexpr float kAlongFace = 0.999f;
/// A one-way shape lifts what has come to within this of its top.
constexpr float kOneWayDepth = 0.1f;
/// Rising faster than this, a body is still on its way through.
constexpr float kOneWayRise = 0.5f;
/// Beyond this cosine from the axis, a contact with a capsule's shaft is with a corner that the capsule does not have.
constexpr float kShaftCorner = 0.5f;
constexpr float kStep = 1.0f / 60.0f;

/// A contact as one of its two fixtures sees it.
struct Touch {
    Touch Reversed() const { return {other, own, -normal, point}; }

    b2Fixture* own;
    b2Fixture* other;
    /// Out of the other fixture.
    Vec2 normal;
    b2Vec2 point;
};

Shape& ShapeOf(b2Fixture* fixture) { return *OwnerOf<Shape>(*fixture); }

/// As the contact's second fixture sees it.
Touch Describe(b2Contact& contact, const b2Manifold& manifold) {
    b2Fixture* a = contact.GetFixtureA();
    b2Fixture* b = contact.GetFixtureB();
    b2WorldManifold world;
    world.Initialize(&manifold, a->GetBody()->GetTransform(), a->GetShape()->m_radius, b->GetBody()->GetTransform(),
                     b->GetShape()->m_radius);
    return {b, a, FromBox2D(world.normal), world.points[0]};
}

const PhysicsMaterial& MaterialOf(const Shape& shape) {
    static const PhysicsMaterial plain;
    if (shape.settings.material) return *shape.settings.material;
    const Body* body = shape.settings.body;
    return body && body->Settings().material ? *body->Settings().material : plain;
}

/// How far the fixture's surface reaches along a direction, with its body where the solver has it now.
float Reach(const b2Fixture& fixture, Vec2 direction) {
    const b2Transform& pose = fixture.GetBody()->GetTransform();
    b2DistanceProxy proxy;
    proxy.Set(fixture.GetShape(), 0);
    const b2Vec2 farthest = proxy.GetSupportVertex(b2MulT(pose.q, ToBox2D(direction)));
    return Dot(FromBox2D(b2Mul(pose, farthest)), direction) + proxy.m_radius;
}

bool CarriedLoad(const b2Manifold& manifold) {
    const auto pushed = [](const b2ManifoldPoint& point) { return point.normalImpulse > 0.0f; };
    return std::any_of(manifold.points, manifold.points + manifold.pointCount, pushed);
}

bool PassesThrough(const Touch& touch, const b2Manifold& oldManifold) {
    const std::optional<OneWay>& oneWay = ShapeOf(touch.other).settings.oneWay;
    if (!oneWay) return false;
    const b2Body& platform = *touch.other->GetBody();
    if (Dot(touch.normal, FromBox2D(platform.GetWorldVector(ToBox2D(oneWay->up)))) < oneWay->minAlignment) return true;

    // The whole shape counts: a capsule's head comes out on top long before its feet do.
    float lowest = kInfinity;
    for (const b2Fixture* fixture : ShapeOf(touch.own).fixtures) {
        lowest = std::min(lowest, -Reach(*fixture, -touch.normal));
    }
    const float depth = Reach(*touch.other, touch.normal) - lowest;
    const b2Vec2 velocity = touch.own->GetBody()->GetLinearVelocityFromWorldPoint(touch.point) -
                            platform.GetLinearVelocityFromWorldPoint(touch.point);
    const float rise = Dot(FromBox2D(velocity), touch.normal);
    if (rise > kOneWayRise) return true;
    return !CarriedLoad(oldManifold) && depth > kOneWayDepth + std::max(-rise, 0.0f) * kStep;
}

bool IsShaftCorner(const Touch& touch) {
    const Shape& shape = ShapeOf(touch.own);
    if (!IsCapsuleShaft(shape, *touch.own)) return false;
    const b2Vec2 side = touch.own->GetBody()->GetWorldVector(ToBox2D(shape.pieces[0].Normal(0)));
    return std::abs(Cross(FromBox2D(side), touch.normal)) > kShaftCorner;
}

bool IsIgnored(const Touch& touch, const b2Manifold& oldManifold) {
    return PassesThrough(touch, oldManifold) || PassesThrough(touch.Reversed(), oldManifold) || IsShaftCorner(touch) ||
           IsShaftCorner(touch.Reversed());
}

/// The normal of the touched polygon's face that agrees best with the contact's.
Vec2 NearestFace(const Touch& touch) {
    const auto& polygon = *static_cast<const b2PolygonShape*>(touch.other->GetShape());
    Vec2 best(0.0f);
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 face = FromBox2D(touch.other->GetBody()->GetWorldVector(polygon.m_normals[i]));
        if (Dot(face, touch.normal) > Dot(best, touch.normal)) best = face;
    }
    return best;
}

bool IsDiscOnCorner(const Touch& touch) {
    return touch.own->GetType() == b2Shape::e_circle && NearestFace(touch) != touch.normal;
}

/// Whether all of the fixture lies behind the surface that is touched.
bool Covers(const Touch& surface, const b2Fixture& fixture) {
    // A normal taken from a slightly tilted box would miss the far end of a long floor by more than a seam's height.
    const Vec2 face = NearestFace(surface);
    const Vec2 normal = Dot(face, surface.normal) > kAlongFace ? face : surface.normal;
    return Reach(fixture, normal) <= Reach(*surface.other, normal) + kSeamHeight;
}

/// Whether this touches a corner or a side that lies buried in a surface which the fixture is touching as well. That
/// surface is enough to keep the two apart, and the buried corner would only trip it.
bool IsSeam(const Touch& touch) {
    b2Body& body = *touch.own->GetBody();
    if (body.GetType() != b2_dynamicBody || touch.other->GetType() != b2Shape::e_polygon) return false;

    const Rect nearby = ShapeOf(touch.other).bounds.Grown(kSeamWidth);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Fixture* a = edge->contact->GetFixtureA();
        b2Fixture* b = edge->contact->GetFixtureB();
        if (a != touch.own && b != touch.own) continue;
        b2Fixture* neighbour = a == touch.own ? b : a;
        if (neighbour == touch.other || neighbour->GetType() != b2Shape::e_polygon) continue;
        if (!nearby.Overlaps(ShapeOf(neighbour).bounds)) continue;
        // Where each covers the other, one must go on holding: only a corner gives way, and only to a face.
        const bool level = Covers(touch, *neighbour);
        if (level && !IsDiscOnCorner(touch)) continue;

        // Box2D may not have got round to that contact in this step.
        b2Manifold manifold;
        edge->contact->Evaluate(&manifold, a->GetBody()->GetTransform(), b->GetBody()->GetTransform());
        if (manifold.pointCount == 0) continue;
        const Touch seenByB = Describe(*edge->contact, manifold);
        const Touch surface = b == touch.own ? seenByB : seenByB.Reversed();
        if (level && IsDiscOnCorner(surface)) continue;
        if (Covers(surface, *touch.other) && !IsIgnored(surface, *edge->contact->GetManifold())) return true;
    }
    return false;
}

}  // namespace

bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return _layers.Meet(ShapeOf(a).settings.layer, ShapeOf(b).settings.layer);
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    b2Manifold& manifold = *contact->GetManifold();
    const Touch touch = Describe(*contact, manifold);
    if (IsIgnored(touch, *oldManifold) || IsSeam(touch) || IsSeam(touch.Reversed())) {
        contact->SetEnabled(false);
        // Box2D hands impulses on from step to step, even through a contact that is switched off.
        for (b2ManifoldPoint& point : manifold.points) point.normalImpulse = point.tangentImpulse = 0.0f;
        return;
    }

    const PhysicsMaterial& own = MaterialOf(ShapeOf(touch.own));
    const PhysicsMaterial& other = MaterialOf(ShapeOf(touch.other));
    contact->SetFriction(b2MixFriction(own.friction, other.friction));
}

}  // namespace sim
