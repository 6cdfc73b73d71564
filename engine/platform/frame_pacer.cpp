#include "engine/platform/frame_pacer.h"

#include <thread>

namespace {

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
constexpr std::chrono::milliseconds kOversleep{1};

}  // namespace

FramePacer::FramePacer(Clock::time_point start) : _lastBegan(start), _due(start + kFrame) {}

float FramePacer::WaitForFrame() {
    std::this_thread::sleep_until(_due);
    return BeginFrame(Clock::now());
}

float FramePacer::BeginFrame(Clock::time_point now) {
    // Waking a little late must not slow the beat; a frame that ran long is not made up for with short ones.
    _due = (now - _due > kOversleep ? now : _due) + kFrame;
    const std::chrono::duration<float> elapsed = now - _lastBegan;
    _lastBegan = now;
    return elapsed.count();
}
