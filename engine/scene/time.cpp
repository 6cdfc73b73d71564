/*
 * Advances the scaled and the real time once a frame, returns how many fixed steps the frame owes,
 * and answers the Time functions from the World's clock.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace {

constexpr float kJitter = 0.002f;
constexpr float kLongestFrame = 0.1f;

Clock& TheClock() { return World::Get().GetClock(); }

}  // namespace

int Clock::Advance(float seconds) {
    // A frame of 0.0175 s counts as exactly 1/60 s, so at scale 1 it owes one step and leaves no
    // remainder.
    const bool steady = std::abs(seconds - Time::kFixedStep) <= kJitter;
    realDelta = steady ? Time::kFixedStep : Clamp(seconds, 0.0f, kLongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    ++frame;

    _unstepped += delta / Time::kFixedStep;
    // The small addition counts a sum that rounding left just under a whole step. At scale 0.5
    // every second frame steps.
    const int steps = static_cast<int>(_unstepped + 1e-6);
    _unstepped -= steps;
    return steps;
}

float Time::Delta() { return TheClock().inFixedStep ? kFixedStep : TheClock().delta; }
float Time::RealDelta() { return TheClock().realDelta; }
float Time::Now() { return static_cast<float>(TheClock().now); }
float Time::RealNow() { return static_cast<float>(TheClock().realNow); }
uint64_t Time::Frame() { return TheClock().frame; }
float Time::Scale() { return TheClock().scale; }
// NaN fails the comparison and becomes 0 as well.
void Time::SetScale(float scale) { TheClock().scale = scale > 0.0f ? std::min(scale, 100.0f) : 0.0f; }
