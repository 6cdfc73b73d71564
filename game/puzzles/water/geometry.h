#pragma once

#include <span>
#include <vector>

#include "engine/scene/math.h"

/// Plane geometry for floating bodies. A polygon is its corners in order, and closes by itself.
namespace Geometry {

using Polygon = std::vector<Vec2>;
using Points = std::span<const Vec2>;

bool IsLeftOfEdge(Vec2 from, Vec2 to, Vec2 point);
bool IsColinear(Vec2 p1, Vec2 p2, Vec2 p3, float epsilon);
/// Takes the polygon to be convex, and looks only at its first three corners.
bool IsConvexCW(Points polygon);
/// The first of the leftmost points, or -1 if there is none.
int GetLeftIndex(Points points);

/// Clockwise from the leftmost point. Points on one line give no more than that line.
Polygon ConvexHull(Points points);
/// Drops each corner whose squared distance from the one before is below `epsilon`.
Polygon DissolveClose(Points polygon, float epsilon);
Polygon DissolveColinear(Points polygon, float epsilon);
/// The part of `polygon` inside the convex `mask`, which may wind either way.
Polygon ClipPoly(Points mask, Points polygon);

float PolyArea(Points polygon);
/// `area` is negative for a clockwise polygon. With no area the result is the origin.
Vec2 PolyCentroid(Points polygon, float& area);

// Where two lines, or two segments, meet. Each is an origin and a direction; `point` is the origin if they do not.
bool LLInt(Vec2 o1, Vec2 d1, Vec2 o2, Vec2 d2, Vec2& point);
bool LLInt(Vec2 o1, Vec2 d1, Vec2 o2, Vec2 d2);
bool SSInt(Vec2 o1, Vec2 d1, Vec2 o2, Vec2 d2, Vec2& point);
bool SSInt(Vec2 o1, Vec2 d1, Vec2 o2, Vec2 d2);

// A box includes its edges.
inline bool Contains2D(const Rect& box, Vec2 point) { return box.Contains(point); }
inline bool Intersects2D(const Rect& b1, const Rect& b2) { return b1.Overlaps(b2); }
/// Whether the segment from `a` to `b` touches the box.
bool LineAABB(const Rect& box, Vec2 a, Vec2 b);

inline Vec2 V2(Vec3 point) { return point; }

}  // namespace Geometry
