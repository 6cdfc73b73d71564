/*
 * Samples number and switch tracks at a time within a clip. Smooth must run once the keys are in
 * place, as it stores the slopes that Interpolate later reads; without it they keep their default
 * of 0. Sampling finds the two keys around the time by binary search, so keys must be sorted by
 * time.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/scene/math.h"

namespace {

// Keys sharing a time give 0 instead of a division by zero.
float Gradient(const NumberTrack::Key& from, const NumberTrack::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

/// The harmonic mean is never steep enough to carry the curve past either neighbour.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5. Where the curve turns or runs flat the result is 0, so a peak
    // key stays the peak.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

float Interpolate(const NumberTrack::Key& from, const NumberTrack::Key& to, float time) {
    if (from.ease == KeyEase::Step) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (from.ease == KeyEase::Linear) return Lerp(from.value, to.value, t);
    // Adds the slopes to the smooth step, making a cubic Hermite curve. It is 0 at both keys, so
    // their values are still met exactly.
    const float bulge = span * t * (1.0f - t) * (from.slope * (1.0f - t) - to.slope * t);
    return Lerp(from.value, to.value, SmoothStep(t)) + bulge;
}

template <class Key>
auto FirstKeyAfter(const std::vector<Key>& keys, float time) {
    // Finds a key strictly later than `time`, so the span in Interpolate is above 0, and of
    // several keys at one time the last one counts.
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
}

float SampleKeys(const std::vector<NumberTrack::Key>& keys, float time) {
    const auto next = FirstKeyAfter(keys, time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Interpolate(*(next - 1), *next, time);
}

}  // namespace

void NumberTrack::Smooth(bool loop) {
    if (keys.size() < 3) return;
    const size_t last = keys.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    if (!loop) return;
    // In a loop the first and last keys are the same moment, so the slope there is taken across
    // the seam. This expects both to hold the same value.
    keys[0].slope = SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
    keys[last].slope = keys[0].slope;
}

float NumberTrack::Sample(float time, float rest) const {
    float value = keys.empty() ? rest : SampleKeys(keys, time);
    for (const Wave& wave : waves)
        value += wave.amplitude * std::sin(2.0f * kPi * (time * wave.frequency - wave.delay));
    return value;
}

bool NumberTrack::IsConstant() const {
    return waves.empty() &&
           std::all_of(keys.begin(), keys.end(), [this](const Key& key) { return key.value == keys.front().value; });
}

const Value& SwitchTrack::Sample(float time) const {
    const auto next = FirstKeyAfter(keys, time);
    // Needs at least one key.
    return next == keys.begin() ? next->value : (next - 1)->value;
}

bool Clip::IsConstant() const {
    // A switch track counts as constant only with a single key, even if several hold equal values.
    return std::all_of(numbers.begin(), numbers.end(), [](const NumberTrack& track) { return track.IsConstant(); }) &&
           std::all_of(switches.begin(), switches.end(),
                       [](const SwitchTrack& track) { return track.keys.size() == 1; });
}
