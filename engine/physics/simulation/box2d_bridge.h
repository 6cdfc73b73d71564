#pragma once

#include <box2d/box2d.h>

#include "engine/scene/math.h"

namespace sim {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline b2AABB ToBox2D(const Rect& rect) { return {ToBox2D(rect.min), ToBox2D(rect.max)}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

inline Affine FromBox2D(const b2Transform& pose) {
    return {FromBox2D(pose.q.GetXAxis()), FromBox2D(pose.q.GetYAxis()), FromBox2D(pose.p)};
}

/// What a body's or a fixture's user data points to.
template <class T, class Holder>
T* OwnerOf(Holder& holder) {
    return reinterpret_cast<T*>(holder.GetUserData().pointer);
}

}  // namespace sim
