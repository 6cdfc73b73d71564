#pragma once

#include "engine/scene/math.h"

/// How fully something that rules a box applies at `point`: 1 inside, easing to 0 at `blendDistance` outside.
inline float RegionWeight(const Rect& box, float blendDistance, Vec2 point) {
    const float outside = Distance(point, glm::clamp(point, box.min, box.max));
    return outside > 0.0f ? 1.0f - SmoothStep(Progress(outside, blendDistance)) : 1.0f;
}
