/*
 * Converts decibels, measures levels and scales buffers in place.
 */
#include "tools/bake_sound/samples.h"

#include <algorithm>
#include <cmath>

namespace sound {

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float LoudestStretch(std::span<const float> samples, float window) {
    const size_t frames = FrameAt(window);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The window slides: a square leaves the sum once it is `frames` old.
        if (i >= frames) energy -= samples[i - frames] * samples[i - frames];
        loudest = std::max(loudest, energy);
    }
    // Divides by the whole window even when the buffer is shorter: 400 frames of 1 in a window of
    // 1600 read as 0.5.
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(frames)));
}

void Scale(std::span<float> samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

}  // namespace sound
