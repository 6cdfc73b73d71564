/*
 * Builds ready-made routines that do a little work in each frame until a time or condition is met.
 */
#include "engine/scene/routine.h"

#include "engine/scene/time.h"

namespace {

Routine Ramp(float duration, std::function<void(float)> step, float (*frameTime)()) {
    // The margin spares a step just before the final 1 when rounding leaves elapsed a hair under
    // duration.
    for (float elapsed = 0.0f; elapsed + 1e-5f < duration; elapsed += frameTime()) {
        step(elapsed / duration);
        co_await NextFrame();
    }
    step(1.0f);
}

}  // namespace

Routine Over(float duration, std::function<void(float)> step) { return Ramp(duration, std::move(step), Time::Delta); }

Routine OverRealTime(float duration, std::function<void(float)> step) {
    return Ramp(duration, std::move(step), Time::RealDelta);
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}
