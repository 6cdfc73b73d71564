#pragma once

#include <cstdint>

#include "engine/scene/math.h"

/// A stream of random numbers that is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Unit();
    float Range(float min, float max);
    /// `max` is never drawn. An empty range gives `min`.
    int Range(int min, int max);

private:
    uint64_t _state;
};

/// The game's one seeded source. What is only drawn, and so skipped in a headless run, must use a stream of its own.
namespace Random {

float Unit();
float Range(float min, float max);
/// `max` is never drawn. An empty range gives `min`.
int Range(int min, int max);
Vec2 InUnitCircle();

}  // namespace Random
