#pragma once

#include <chrono>

/// Holds a loop to 60 frames a second, whatever the display's own rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start = Clock::now());

    /// Sleeps until the next frame is due, and returns the real seconds since the last one began.
    float WaitForFrame();

    Clock::time_point NextFrameDue() const { return _due; }
    /// The bookkeeping of `WaitForFrame`, for a frame that begins at `now`.
    float BeginFrame(Clock::time_point now);

private:
    Clock::time_point _lastBegan;
    Clock::time_point _due;
};
