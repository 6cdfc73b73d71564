#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/math.h"

/// A closed polygon that runs anticlockwise, so that the open air is on the right of every edge.
class Outline {
public:
    /// A stretch of the outline that is open to the air.
    struct Edge {
        Vec2 Direction() const { return Normalized(to - from); }
        Vec2 Outward() const { return -Perpendicular(Direction()); }
        Rect Bounds() const { return {glm::min(from, to), glm::max(from, to)}; }
        float DistanceTo(Vec2 point) const;

        Vec2 from;
        Vec2 to;
    };

    /// A slice of the inside with a level top and bottom; anticlockwise from the bottom left.
    using Trapezoid = std::array<Vec2, 4>;

    /// The points may run either way round.
    explicit Outline(std::vector<Vec2> points);

    const Rect& Bounds() const { return _bounds; }
    bool Contains(Vec2 point) const;
    /// What is left of the edges, in order, once the stretches that touch or lie in `others` are taken away.
    std::vector<Edge> ExposedEdges(std::span<const Outline> others) const;
    /// The inside, cut at the height of every corner and, if `step` is above 0, at every multiple of it.
    std::vector<Trapezoid> Slices(float step) const;

private:
    /// Where along `edge`, from 0 to 1, this outline may begin or cease to cover it.
    void AddCuts(const Edge& edge, std::vector<float>& cuts) const;

    std::vector<Edge> _edges;
    Rect _bounds;
};

/// The part of a convex polygon that lies to the left of the line through `from` and `to`.
std::vector<Vec2> KeepLeftOf(std::span<const Vec2> polygon, Vec2 from, Vec2 to);
