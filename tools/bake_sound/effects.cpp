/*
 * Works in place on a finished mix: adds reverb, wraps or trims the tail, and sets the level.
 * AddReverb and TrimTail go by the first channel's size, so the channels must be equally long. In
 * a mono mix `front()` and `back()` are the same channel, which lets one formula serve both mono
 * and stereo.
 */
#include "tools/bake_sound/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {
namespace {

constexpr float kCeiling = 0.7f;  // leaves room for what the encoder adds

/// Eight delay lines that feed one another.
class Hall {
public:
    explicit Hall(float seconds) {
        constexpr std::array<size_t, kLines> kLengths = {887, 1129, 1361, 1663, 1973, 2311, 2693, 3079};
        for (size_t i = 0; i < kLines; ++i) {
            _lines[i].cells.resize(kLengths[i]);
            // A line's part of the 60 dB is its part of `seconds`: one as long as a fiftieth of
            // them loses 1.2 dB a pass. Long and short lines thus die away together.
            _feedback[i] = FromDecibels(-60 * static_cast<float>(kLengths[i]) / (seconds * kSampleRate));
        }
        _diffusers[0].cells.resize(173);
        _diffusers[1].cells.resize(419);
        // The longer the hall rings, the less is let in, so that the build-up does not grow with
        // it: a feedback of 0.9 gives about 0.25.
        _inputGain = std::sqrt((1 - _feedback[3] * _feedback[3]) / 3);
    }

    std::array<float, 2> Pass(float sample) {
        for (Line& diffuser : _diffusers) {
            // An all-pass step, which smears the sample over time without favouring any frequency.
            const float delayed = diffuser.Oldest();
            const float stored = sample + 0.6f * delayed;
            diffuser.Push(stored);
            sample = delayed - 0.6f * stored;
        }
        std::array<float, 2> sides = {};
        for (size_t i = 0; i < kLines; ++i) {
            // A low-pass inside the feedback, so that high tones die away sooner than low ones.
            _dulled[i] += 0.65f * (_lines[i].Oldest() * _feedback[i] - _dulled[i]);
            sides[i % 2] += _dulled[i];
        }
        // Taking a quarter of the sum from each line mixes them without adding energy: eight lines
        // at 1 sum to 8, and each becomes 1 - 2 = -1.
        const float shared = sample * _inputGain - (sides[0] + sides[1]) * 2 / kLines;
        for (size_t i = 0; i < kLines; ++i) _lines[i].Push(_dulled[(i + 3) % kLines] + shared);
        return sides;
    }

private:
    static constexpr size_t kLines = 8;

    struct Line {
        Samples cells;
        size_t cursor = 0;

        // Push overwrites this same cell, so it has to be read first; the delay is then exactly
        // the number of cells.
        float Oldest() const { return cells[cursor]; }
        void Push(float sample) {
            // The offset keeps a dying tail clear of denormal numbers, which are very slow.
            cells[cursor] = sample + 1e-15f;
            if (++cursor == cells.size()) cursor = 0;
        }
    };

    std::array<Line, kLines> _lines;
    std::array<Line, 2> _diffusers;
    std::array<float, kLines> _feedback = {};
    std::array<float, kLines> _dulled = {};
    float _inputGain = 1;
};

float PeakOfAll(const Channels& channels) {
    float peak = 0;
    for (const Samples& channel : channels) peak = std::max(peak, Peak(channel));
    return peak;
}

/// The ear makes little of deep bass, so that counts for less.
float Loudness(Samples samples) {
    Filter filter;
    filter.Tune(90, 0.5f);
    for (float& sample : samples) sample = filter.Pass(sample + 1e-15f).high;
    return LoudestStretch(samples, 0.2f);
}

}  // namespace

void Filter::Tune(float hz, float q) {
    // `hz` must stay below half the sample rate, where the tangent runs off to infinity.
    _slope = std::tan(kTau / 2 * hz / kSampleRate);
    _damping = 1 / q;
    _scale = 1 / (1 + _slope * (_slope + _damping));
}

void AddReverb(Channels& channels, float mix, float seconds) {
    for (Samples& channel : channels) channel.resize(channel.size() + FrameAt(seconds));
    Hall hall(seconds);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        const auto sides = hall.Pass((channels.front()[i] + channels.back()[i]) / 2);
        for (size_t side = 0; side < channels.size(); ++side) channels[side][i] += mix * sides[side];
    }
}

void FoldIntoLoop(Channels& channels, size_t frames) {
    for (Samples& channel : channels) {
        // With 4 frames, samples 4 and 8 are both added to sample 0. `frames` must be above zero
        // for the remainder to exist.
        for (size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
        channel.resize(frames);
    }
}

void TrimTail(Channels& channels) {
    const float audible = PeakOfAll(channels) * FromDecibels(-54);
    size_t frames = channels[0].size();
    // The limit is about 0.002 of the peak. In a silent mix it is 0, which nothing falls below, so
    // no frame is cut.
    while (frames > 1 && std::abs(channels.front()[frames - 1]) + std::abs(channels.back()[frames - 1]) < 2 * audible) {
        --frames;
    }
    const size_t fade = FrameAt(0.02);
    for (Samples& channel : channels) {
        channel.resize(frames + fade);
        for (size_t i = 0; i < fade; ++i) channel[frames + i] *= 1 - static_cast<float>(i + 1) / fade;
    }
}

void SetLevel(Channels& channels, float decibels) {
    float loudness = 0;
    for (const Samples& channel : channels) loudness = std::max(loudness, Loudness(channel));
    if (loudness == 0) return;
    // One gain for all channels keeps their balance. For -20 dB a loudness of 0.05 asks for a gain
    // of 2, but a peak of 0.5 allows only 0.7 / 0.5 = 1.4, and the lower one wins.
    const float gain = std::min(FromDecibels(decibels) / loudness, kCeiling / PeakOfAll(channels));
    for (Samples& channel : channels) Scale(channel, gain);
}

}  // namespace sound
