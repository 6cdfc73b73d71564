#pragma once

#include "engine/scene/component.h"

/// Marks the game as needing 60 frames a second, each of them drawn. The engine never runs at another rate, so
/// there is nothing to set; this stops the build if that should change.
class ForceFrameRate : public Component {
    static_assert(Time::kFixedStep == 1.0f / 60.0f, "much of the game counts frames");
};
