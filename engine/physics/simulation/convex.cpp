/*
 * Measures and sweeps convex shapes, each a core of corner points widened by a radius. Sweep
 * reports a touch at the start through MeasureGap, and otherwise turns the motion into rays from
 * the corners of either shape, of which FirstEntry keeps the earliest hit. Polygon corners run
 * anticlockwise, which the outward normals and the area sums rely on. AreaMoments adds up pieces
 * so that a body's centre and inertia can be drawn from the totals.
 */
#include "engine/physics/simulation/convex.h"

#include <box2d/b2_distance.h>

#include "engine/physics/simulation/box2d_bridge.h"

namespace sim {
namespace {

// The proxy keeps a pointer to the storage, which must therefore outlive it and hold at least as
// many points as the shape. The radius is left out, so that only cores are measured.
void FillProxy(b2DistanceProxy& proxy, std::span<b2Vec2> storage, const Convex& shape, Vec2 origin) {
    for (int i = 0; i < shape.count; ++i) storage[i] = ToBox2D(shape.points[i] - origin);
    proxy.Set(storage.data(), shape.count, 0.0f);
}

/// Narrows down the first place where any of several rays enters a shape from outside.
struct FirstEntry {
    /// True if this ray enters `shape`, widened to `radius`, sooner than any before it.
    bool Trace(Vec2 origin, Vec2 direction, const Convex& shape, float radius) {
        bool sooner = false;
        for (int i = 0; i < shape.count; ++i) {
            sooner |= TraceCorner(origin - shape.points[i], direction, radius);
            // A segment has two sides, one facing each way, while a single point has none.
            if (shape.count > 1) sooner |= TraceSide(origin, direction, shape, i, radius);
        }
        return sooner;
    }

    bool TraceSide(Vec2 origin, Vec2 direction, const Convex& shape, int side, float radius) {
        const Vec2 outward = shape.Normal(side);
        // Zero or less means that the ray runs along the side or away from it, and so cannot enter
        // there.
        const float approach = -Dot(outward, direction);
        if (approach <= 0.0f) return false;

        const Vec2 start = origin - shape.points[side];
        const Vec2 edge = shape.After(side) - shape.points[side];
        // The side is moved outward by the radius: a ray heading straight at it from 5 away, with
        // radius 1, travels 4.
        const float travel = (Dot(start, outward) - radius) / approach;
        const float along = Dot(start + direction * travel, edge);
        // Past either end of the side the surface is round, and TraceCorner deals with it.
        return along >= 0.0f && along <= Dot(edge, edge) && Offer(travel, outward);
    }

    // Expects a direction of length 1. From (-10, 3) relative to the corner, heading along (1, 0)
    // with radius 5, the ray passes 3 aside, so it enters 4 ahead of the middle, after 6, with the
    // normal (-0.8, 0.6).
    bool TraceCorner(Vec2 start, Vec2 direction, float radius) {
        const float aside = Cross(direction, start);
        if (std::abs(aside) >= radius) return false;

        const float ahead = std::sqrt(radius * radius - aside * aside);
        return Offer(-Dot(start, direction) - ahead, (Perpendicular(direction) * aside - direction * ahead) / radius);
    }

    bool Offer(float travel, Vec2 outward) {
        // Rounding can put a start that only just misses the shape on the inner side of its surface.
        if (travel < -kMinSize || travel > distance) return false;
        distance = std::max(travel, 0.0f);
        normal = outward;
        return true;
    }

    // Starts as the length of the sweep and shrinks with each hit, so that later rays have to be
    // at least as early.
    float distance;
    Vec2 normal{0.0f};
};

}  // namespace

Convex Convex::Box(const Rect& rect, float radius) {
    return {4, radius, {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}};
}

// Points outward only for anticlockwise corners: the side from (0, 0) to (2, 0) gives (0, -1). Its
// ends must differ.
Vec2 Convex::Normal(int index) const { return Normalized(Perpendicular(points[index] - After(index))); }

float Convex::Reach(Vec2 direction) const {
    float reach = -kInfinity;
    for (const Vec2 point : Points()) reach = std::max(reach, Dot(point, direction));
    return reach + radius;
}

Rect Convex::Bounds() const { return Rect::Holding(Points()).Grown(radius); }

Convex Convex::Mapped(const Affine& map) const {
    // A mirroring map turns the corners clockwise, so they are taken in reverse to keep the
    // normals pointing outward.
    const bool mirrors = Cross(map.x, map.y) < 0.0f && IsPolygon();
    Convex mapped = *this;
    for (int i = 0; i < count; ++i) mapped.points[i] = map.Point(points[mirrors ? count - 1 - i : i]);
    return mapped;
}

bool Convex::IsSound() const {
    if (!IsSane(radius) || radius < kMinSize) return false;
    for (int i = 0; i < count; ++i) {
        if (!IsSane(points[i])) return false;
        if (count > 1 && Distance(points[i], After(i)) < kMinSize) return false;
    }
    if (!IsPolygon()) return true;

    float doubleArea = 0.0f;
    // The sum is signed: a 2 by 3 box gives 12, and the same corners clockwise give -12, which
    // fails.
    for (int i = 1; i < count; ++i) doubleArea += Cross(points[i] - points[0], After(i) - points[0]);
    return doubleArea > kMinSize * kMinSize;
}

// Needs at least one piece. Starting from the first keeps the origin out of the result.
Rect BoundsOf(std::span<const Convex> pieces) {
    Rect all = pieces[0].Bounds();
    for (const Convex& piece : pieces.subspan(1)) {
        const Rect bounds = piece.Bounds();
        all = all.Including(bounds.min).Including(bounds.max);
    }
    return all;
}

Gap MeasureGap(const Convex& from, const Convex& to) {
    // Measured near the origin, where floats are fine enough.
    const Vec2 origin = from.points[0];
    std::array<b2Vec2, Convex::kMaxPoints> fromPoints;
    std::array<b2Vec2, Convex::kMaxPoints> toPoints;
    b2DistanceInput input;
    FillProxy(input.proxyA, fromPoints, from, origin);
    FillProxy(input.proxyB, toPoints, to, origin);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;

    // An empty cache tells b2Distance to start afresh, so it must be zeroed.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);

    const Vec2 nearest = MoveTowards(FromBox2D(output.pointB), FromBox2D(output.pointA), to.radius);
    // Cores 3 apart with radii 1 and 0.5 leave a gap of 1.5. Once the cores touch, the result
    // stays at -1.5, however deep they overlap.
    const float coreDistance = output.distance < kMinSize ? 0.0f : output.distance;
    return {coreDistance - from.radius - to.radius, origin + nearest};
}

std::optional<Impact> Sweep(const Convex& mover, Vec2 direction, float distance, const Convex& target) {
    if (mover.Bounds().Overlaps(target.Bounds())) {
        const Gap gap = MeasureGap(mover, target);
        // Shapes that touch from the start have no side of entry, so the normal simply opposes the
        // motion.
        if (gap.distance <= 0.0f) return Impact{0.0f, gap.point, -direction};
    }
    if (distance <= 0.0f) return std::nullopt;

    // Two convex shapes first meet with a corner of one on the surface of the other.
    const float radius = mover.radius + target.radius;
    FirstEntry entry{distance};
    std::optional<Impact> impact;
    for (const Vec2 corner : mover.Points()) {
        if (!entry.Trace(corner, direction, target, radius)) continue;
        // With radii 1 for the mover and 0.5 for the target, the corner stops 1.5 from the
        // target's core. Going back by 1 lands on the target's surface.
        const Vec2 point = corner + direction * entry.distance - entry.normal * mover.radius;
        impact = Impact{entry.distance, point, entry.normal};
    }
    if (mover.count == 1) return impact;

    // Seen from the mover, the target's corners come the other way. The entry is carried over, so
    // only a hit at least as early replaces the first pass's, and its normal, which points out of
    // the mover, is turned round.
    for (const Vec2 corner : target.Points()) {
        if (!entry.Trace(corner, -direction, mover, radius)) continue;
        impact = Impact{entry.distance, corner - entry.normal * target.radius, -entry.normal};
    }
    return impact;
}

void AreaMoments::Add(const Convex& shape) {
    const auto addPart = [this](float partArea, Vec2 center, float unitInertia) {
        area += partArea;
        first += center * partArea;
        // The part's inertia is shifted from its own centre to the common origin, where parts can
        // be added.
        second += (unitInertia + Dot(center, center)) * partArea;
    };

    if (!shape.IsPolygon()) {
        const float length = Distance(shape.points[0], shape.After(0));
        const float squaredRadius = shape.radius * shape.radius;
        // With length 0 these are the disc's area and its r * r / 2. As the radius nears 0, the
        // inertia becomes the thin rod's length * length / 12.
        addPart(kPi * squaredRadius + 2.0f * shape.radius * length, (shape.points[0] + shape.After(0)) * 0.5f,
                squaredRadius / 2.0f + length * (length + 4.0f * shape.radius) / 12.0f);
        return;
    }
    // Splits the polygon into triangles that share the first corner. For (0, 0), (3, 0) and (0, 3)
    // the area is 4.5, the centre (1, 1) and the unit inertia (9 + 9 - 0) / 18 = 1.
    for (int i = 1; i + 1 < shape.count; ++i) {
        const Vec2 u = shape.points[i] - shape.points[0];
        const Vec2 v = shape.points[i + 1] - shape.points[0];
        addPart(Cross(u, v) / 2.0f, shape.points[0] + (u + v) / 3.0f, (Dot(u, u) + Dot(v, v) - Dot(u, v)) / 18.0f);
    }
}

}  // namespace sim
