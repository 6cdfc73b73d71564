#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace sound {

constexpr int kSampleRate = 32000;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

/// One channel or two, of equal length.
using Channels = std::vector<Samples>;

inline size_t FrameAt(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

/// The same numbers from the same seed on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed * 2654435761u | 1u) {}

    /// From -1 to 1.
    float Signed() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(static_cast<int32_t>(_state)) * 0x1p-31f;
    }

    /// From 0 to 1.
    float Unit() { return Signed() * 0.5f + 0.5f; }

private:
    uint32_t _state;
};

float FromDecibels(float decibels);
float Peak(std::span<const float> samples);

/// The RMS of the loudest stretch of `window` seconds.
float LoudestStretch(std::span<const float> samples, float window);

void Scale(std::span<float> samples, float gain);

}  // namespace sound
