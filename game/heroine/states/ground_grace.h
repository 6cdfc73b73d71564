#pragma once

#include "engine/scene/time.h"

/// Lets her walk over a bump or a gap without falling at the first step that finds no ground.
class GroundGrace {
public:
    /// Call once a fixed step. True when she has been without ground for too long.
    bool RunsOut(bool foundGround) {
        __timeCheckGround = foundGround ? 0.0f : __timeCheckGround + Time::Delta();
        return __timeCheckGround >= kGraceTime;
    }

private:
    static constexpr float kGraceTime = 0.1f;

    float __timeCheckGround = 0.0f;
};
