#pragma once

#include <cstdint>

/// What the functions in `Time` read. The World advances it.
struct Clock {
    double now = 0.0;
    double realNow = 0.0;
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    uint64_t frame = 0;
    bool inFixedStep = false;

    /// Begins a frame that took `seconds`, and returns how many fixed steps it holds.
    int Advance(float seconds);

private:
    double _unstepped = 0.0;
};
