#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/math.h"

namespace sim {

/// The solver keeps polygons apart by this margin around each of them.
inline constexpr float kSkin = 0.01f;
/// Nothing in the simulation is thinner than this.
inline constexpr float kMinSize = 1e-4f;
/// Nothing in the simulation is larger, farther or faster than this.
inline constexpr float kMaxSize = 1e6f;

/// False for NaN too.
inline bool IsSane(float value) { return std::abs(value) <= kMaxSize; }
inline bool IsSane(Vec2 value) { return IsSane(value.x) && IsSane(value.y); }

/// Everything within `radius` of a point, a segment or an anticlockwise convex polygon.
struct Convex {
    static constexpr int kMaxPoints = 8;

    static Convex Circle(Vec2 center, float radius) { return {1, radius, {center}}; }
    static Convex Capsule(Vec2 from, Vec2 to, float radius) { return {2, radius, {from, to}}; }
    static Convex Box(const Rect& rect, float radius);

    bool IsPolygon() const { return count > 2; }
    std::span<const Vec2> Points() const { return {points.data(), static_cast<size_t>(count)}; }
    Vec2 After(int index) const { return points[index + 1 < count ? index + 1 : 0]; }
    /// The outward normal of the side that starts at that point.
    Vec2 Normal(int index) const;
    /// How far the surface reaches along a unit direction.
    float Reach(Vec2 direction) const;
    Rect Bounds() const;
    /// Maps the points and keeps the radius.
    Convex Mapped(const Affine& map) const;
    /// Finite, and not collapsed into fewer dimensions than it has points for.
    bool IsSound() const;

    bool operator==(const Convex&) const = default;

    // First, so that a piece of up to seven points lies in one cache line.
    int count = 0;
    float radius = 0.0f;
    std::array<Vec2, kMaxPoints> points{};
};

/// Of one piece or more.
Rect BoundsOf(std::span<const Convex> pieces);

struct Gap {
    /// Between the surfaces: zero or less when they overlap.
    float distance;
    /// The point of the second shape that is nearest to the first one's core.
    Vec2 point;
};

Gap MeasureGap(const Convex& from, const Convex& to);

struct Impact {
    float distance;
    Vec2 point;
    /// Out of the shape that was hit.
    Vec2 normal;
};

/// Where `mover` first meets `target` on its way along a unit direction. If they overlap from the start, that is at
/// distance 0, with a normal against the direction.
std::optional<Impact> Sweep(const Convex& mover, Vec2 direction, float distance, const Convex& target);

/// Cuts an outline of either winding into convex pieces. Gives none if it has no area or crosses itself.
std::vector<Convex> Decompose(std::span<const Vec2> outline);

/// The area of some shapes and how it is spread.
struct AreaMoments {
    void Add(const Convex& shape);
    Vec2 Centroid() const { return area > 0.0f ? first / area : Vec2(0.0f); }
    /// Rotational inertia about the centroid, for a mass of 1.
    float UnitInertia() const { return area > 0.0f ? second / area - Dot(Centroid(), Centroid()) : 0.0f; }

    float area = 0.0f;
    Vec2 first{0.0f};
    float second = 0.0f;
};

}  // namespace sim
