/*
 * Pushes a body up while water covers it, using either a few circles or the exact overlap of its
 * hull with the water. Start finds the body and collider and prepares a local convex hull;
 * FixedUpdate then tries each water until one reports that it wets the body. While the two Float
 * methods run, isSub still holds the previous step's answer, which is how they recognise the
 * moment of entry and splash once. The circle method borrows the water's drag for the body,
 * whereas the exact one works out resistance edge by edge.
 */
#include "game/puzzles/water/buoyant_body.h"

#include "engine/physics/physics.h"
#include "game/puzzles/water/geometry.h"
#include "game/puzzles/water/water_body.h"

REGISTER_COMPONENT(BuoyantBody);

namespace {

/// A squared distance within which two corners count as one.
constexpr float kSameCorner = 0.001f;

}  // namespace

void BuoyantBody::Circle::Describe(Schema<Circle>& schema) {
    schema.Field("pos", &Circle::pos);
    schema.Field("rad", &Circle::rad);
}

void BuoyantBody::Describe(Schema<BuoyantBody>& schema) {
    schema.Field("buoyancyMethod", &BuoyantBody::buoyancyMethod);
    schema.Field("circlesBuoyancyScale", &BuoyantBody::circlesBuoyancyScale);
    schema.Field("impactMultiplier", &BuoyantBody::impactMultiplier);
    schema.Field("pts", &BuoyantBody::pts);
    schema.Field("debugMode", &BuoyantBody::debugMode);
    schema.Field("onSplash", &BuoyantBody::onSplash);
    schema.Status("isSub", &BuoyantBody::isSub);
}

template <class T>
T* BuoyantBody::OwnOrParents() const {
    // Looks one level up at most. Each type is looked up separately, so the body may be on the
    // parent while the collider is here.
    T* own = Get<T>();
    return own || !Object().Parent() ? own : Object().Parent()->Get<T>();
}

void BuoyantBody::Start() {
    rb = OwnOrParents<RigidBody>();
    pc = OwnOrParents<PolygonCollider>();
    // A polygon wins over a box, even when the polygon is the parent's and the box is this
    // object's own.
    if (!pc) pc = OwnOrParents<BoxCollider>();
    if (!rb || !pc) {
        LogError("needs a body, and a polygon or a box");
        // FixedUpdate uses both references without checking them.
        SetEnabled(false);
        return;
    }
    startDrag = rb->Drag();
    startAngularDrag = rb->AngularDrag();

    // A hollow in the outline is filled by the hull, so a concave body floats as its convex shape.
    convex = Geometry::ConvexHull(Outline());
    convex = Geometry::DissolveClose(convex, kSameCorner);
    convex = Geometry::DissolveColinear(convex, kSameCorner);
    const Vec2 scale = Object().Scale();
    const float bodyArea = Geometry::PolyArea(convex) * scale.x * scale.y;
    // The radius of a circle with the body's area: a 2 by 2 box at scale 1 has area 4 and gives
    // about 1.13. A mirrored scale makes the product negative, hence the absolute value.
    impactRadius = std::sqrt(std::abs(bodyArea) / kPi);
}

std::vector<Vec2> BuoyantBody::Outline() const {
    if (const auto* polygon = dynamic_cast<PolygonCollider*>(pc.Get())) return polygon->Points();
    // Start accepts only a polygon or a box, so what is not a polygon can be cast to a box.
    const Rect box = Rect::Around(pc->Offset(), static_cast<const BoxCollider&>(*pc).Size());
    return {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}};
}

void BuoyantBody::FixedUpdate() {
    const bool byCircles = buoyancyMethod == BuoyancyMethod::Circles;
    const Rect bounds = pc->Bounds();
    // The search stops at the first water that wets the body, so overlapping waters do not add up
    // their forces. The bounds test spares the finer work for waters that are out of reach.
    isSub = std::ranges::any_of(WaterBody::waterBodies, [&](const Ref<WaterBody>& water) {
        if (!water || !Geometry::Intersects2D(water->bounds, bounds)) return false;
        return byCircles ? FloatByCircles(*water) : FloatExactly(*water);
    });
    // FloatExactly never alters the body's drag, so only the circle method has anything to
    // restore.
    if (byCircles && !isSub) {
        rb->SetDrag(startDrag);
        rb->SetAngularDrag(startAngularDrag);
    }
}

bool BuoyantBody::FloatByCircles(WaterBody& water) {
    bool wet = false;
    for (const Circle& circle : pts) {
        const Vec2 center = Object().PointToWorld(circle.pos);
        // The wet part of the circle's height, from nothing up to its diameter. With rad 0.5, a
        // GetSubmerged of 0.2 gives 0.7, one of 0.5 or more gives 1, and one of -0.5 or less
        // leaves the circle dry.
        const float wetHeight = std::min(water.GetSubmerged(center) + circle.rad, 2.0f * circle.rad);
        if (wetHeight <= 0.0f) continue;
        // A straight-line estimate of the wet area that is exact when half or fully covered. For
        // rad 0.5 and a wet height of 0.7 it is about 0.55 of the full 0.785.
        const float area = wetHeight * 0.5f * kPi * circle.rad;
        rb->AddForceAt(-kUp * Physics::kGravity * area * water.density * circlesBuoyancyScale, center);
        wet = true;
    }
    // Only on the step of entry. The water's drag then stays on the body until FixedUpdate finds
    // it dry.
    if (wet && !isSub) {
        rb->SetDrag(water.drag);
        rb->SetAngularDrag(water.angularDrag);
        Splash(water);
    }
    return wet;
}

bool BuoyantBody::FloatExactly(WaterBody& water) {
    if (convex.empty()) return false;
    Geometry::Polygon hull = convex;
    for (Vec2& corner : hull) corner = Object().PointToWorld(corner);
    // The hull serves as the mask because a mask has to be convex, while the water polygon being
    // cut need not be.
    const Geometry::Polygon submerged = Geometry::ClipPoly(hull, water.asPoly);
    if (submerged.size() < 3) return false;

    float area = 0.0f;
    const Vec2 centroid = Geometry::PolyCentroid(submerged, area);
    // Pushing at the centre of the wet part, not of the body, is what turns a tilted body. The
    // area is signed by winding, so its size alone is used.
    rb->AddForceAt(-Physics::kGravity * water.density * std::abs(area), centroid);

    const auto isCorner = [&](Vec2 point) {
        return std::ranges::any_of(hull,
                                   [&](Vec2 corner) { return Dot(corner - point, corner - point) < kSameCorner; });
    };
    for (size_t i = 0; i < submerged.size(); ++i) {
        const Vec2 from = submerged[i];
        const Vec2 to = submerged[(i + 1) % submerged.size()];
        // An edge between two cut points, such as the water's surface running across the hull, is
        // not a side of the body and gets no resistance. A side that is partly under water still
        // has one hull corner and counts.
        if (isCorner(from) || isCorner(to)) ResistMotion(from, to, water.density);
    }
    if (!isSub && area != 0.0f) Splash(water);
    return true;
}

void BuoyantBody::ResistMotion(Vec2 from, Vec2 to, float density) {
    const Vec2 middle = (from + to) * 0.5f;
    const Vec2 velocity = rb->VelocityAt(middle);
    const Vec2 heading = Normalized(velocity);
    const Vec2 along = Normalized(to - from);
    const float facing = Dot(Perpendicular(along), heading);
    // Only edges that face the way they are moving push against the water; trailing ones are
    // skipped.
    if (facing <= 0.0f) return;

    // Grows with the square of the speed: an edge of length 2 moving square on at speed 3 in
    // density 1 gives 9. Lift is then zero, and appears as the edge slants to its motion.
    const float drag = Distance(from, to) * facing * Dot(velocity, velocity) * density * 0.5f;
    const float lift = drag * Dot(heading, -along);
    rb->AddForceAt(Perpendicular(heading) * lift - heading * drag, middle);
}

void BuoyantBody::Splash(WaterBody& water) {
    // The sign of the vertical speed is kept: falling at 4 with mass 2 and a multiplier of 1
    // passes -8, and rising into the water passes a positive value.
    water.AddImpact(Position().x, impactRadius, rb->Velocity().y * rb->Mass() * impactMultiplier);
    onSplash.Raise();
}
