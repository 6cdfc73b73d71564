#include "game/puzzles/water/geometry.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "game/core/framework/lists.h"

namespace Geometry {
namespace {

/// The corner `steps` on from corner `index`, round the polygon.
Vec2 After(Points polygon, size_t index, size_t steps = 1) { return polygon[(index + steps) % polygon.size()]; }

/// Walks round, and drops the corner after the present one for as long as `isSpare` says so.
template <class Test>
Polygon Dissolve(Points polygon, const Test& isSpare) {
    Polygon kept(polygon.begin(), polygon.end());
    for (size_t i = 0; i < kept.size();) {
        if (isSpare(kept[i], After(kept, i), After(kept, i, 2))) {
            kept.erase(kept.begin() + static_cast<ptrdiff_t>((i + 1) % kept.size()));
        } else {
            ++i;
        }
    }
    return kept;
}

/// The point that leaves none to the left of the edge from point `from`. A copy of that point is never chosen.
int NextOnHull(Points points, int from) {
    int best = from;
    // Twice: from the middle of an edge, a first candidate straight behind hides the one straight ahead.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < std::ssize(points); ++i) {
            if (points[i] == points[from]) continue;
            if (best == from || IsLeftOfEdge(points[from], points[best], points[i])) best = i;
        }
    }
    return best;
}

Polygon KeepRightOf(Vec2 from, Vec2 to, Points polygon) {
    Polygon kept;
    kept.reserve(polygon.size() + 1);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 current = polygon[i];
        const Vec2 next = After(polygon, i);
        const bool outside = IsLeftOfEdge(from, to, current);
        if (!outside) kept.push_back(current);
        if (outside == IsLeftOfEdge(from, to, next)) continue;

        Vec2 crossing;
        if (LLInt(from, to - from, current, next - current, crossing)) {
            kept.push_back(crossing);
        } else {
            Log::Error("Something went wrong with polygon clipping :(");
        }
    }
    return kept;
}

}  // namespace

bool IsLeftOfEdge(Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from) > 0.0f; }

bool IsColinear(Vec2 p1, Vec2 p2, Vec2 p3, float epsilon) { return std::abs(Cross(p2 - p1, p3 - p1)) < epsilon; }

bool IsConvexCW(Points polygon) { return polygon.size() >= 3 && !IsLeftOfEdge(polygon[0], polygon[1], polygon[2]); }

int GetLeftIndex(Points points) {
    if (points.empty()) return -1;
    return static_cast<int>(std::ranges::min_element(points, {}, [](Vec2 p) { return p.x; }) - points.begin());
}

Polygon ConvexHull(Points points) {
    Polygon hull;
    // Where points lie on one line the wrap can circle without passing its start again, so any repeat ends it.
    for (int corner = GetLeftIndex(points); corner >= 0 && hull.size() < points.size();) {
        if (!AddOnce(hull, points[corner])) break;
        corner = NextOnHull(points, corner);
    }
    return hull;
}

Polygon DissolveClose(Points polygon, float epsilon) {
    return Dissolve(polygon, [=](Vec2 a, Vec2 b, Vec2) { return Dot(b - a, b - a) < epsilon; });
}

Polygon DissolveColinear(Points polygon, float epsilon) {
    return Dissolve(polygon, [=](Vec2 a, Vec2 b, Vec2 c) { return IsColinear(a, b, c, epsilon); });
}

Polygon ClipPoly(Points mask, Points polygon) {
    const bool clockwise = IsConvexCW(mask);
    Polygon clipped(polygon.begin(), polygon.end());
    for (size_t i = 0; i < mask.size(); ++i) {
        const Vec2 next = After(mask, i);
        clipped = clockwise ? KeepRightOf(mask[i], next, clipped) : KeepRightOf(next, mask[i], clipped);
    }
    return clipped;
}

float PolyArea(Points polygon) {
    float area = 0.0f;
    PolyCentroid(polygon, area);
    return std::abs(area);
}

Vec2 PolyCentroid(Points polygon, float& area) {
    area = 0.0f;
    Vec2 moment(0.0f);
    for (size_t i = 0; i < polygon.size(); ++i) {
        // Measured from a corner: high in the tower, products of world positions would round a raft's area away.
        const Vec2 a = polygon[i] - polygon[0];
        const Vec2 b = After(polygon, i) - polygon[0];
        area += 0.5f * Cross(a, b);
        moment += Cross(a, b) * (a + b);
    }
    return area == 0.0f ? Vec2(0.0f) : polygon[0] + moment / (6.0f * area);
}

bool LLInt(Vec2 o1, Vec2 d1, Vec2 o2, Vec2 d2, Vec2& point) {
    const float turn = Cross(d1, d2);
    point = turn == 0.0f ? Vec2(0.0f) : o1 + d1 * (Cross(o2 - o1, d2) / turn);
    return turn != 0.0f;
}

bool LLInt(Vec2 o1, Vec2 d1, Vec2 o2, Vec2 d2) {
    Vec2 unused;
    return LLInt(o1, d1, o2, d2, unused);
}

bool SSInt(Vec2 o1, Vec2 d1, Vec2 o2, Vec2 d2, Vec2& point) {
    point = Vec2(0.0f);
    const float turn = Cross(d1, d2);
    if (turn == 0.0f) return false;
    const float alongFirst = Cross(o2 - o1, d2) / turn;
    const float alongSecond = Cross(o2 - o1, d1) / turn;
    if (alongFirst != Clamp01(alongFirst) || alongSecond != Clamp01(alongSecond)) return false;
    point = o1 + d1 * alongFirst;
    return true;
}

bool SSInt(Vec2 o1, Vec2 d1, Vec2 o2, Vec2 d2) {
    Vec2 unused;
    return SSInt(o1, d1, o2, d2, unused);
}

bool LineAABB(const Rect& box, Vec2 a, Vec2 b) {
    if (Contains2D(box, a) || Contains2D(box, b)) return true;
    const Vec2 across(box.Size().x, 0.0f);
    const Vec2 up(0.0f, box.Size().y);
    return SSInt(a, b - a, box.min, up) || SSInt(a, b - a, box.min, across) || SSInt(a, b - a, box.max, -across) ||
           SSInt(a, b - a, box.max, -up);
}

}  // namespace Geometry
