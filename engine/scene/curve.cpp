/*
 * Computes easing shapes and keyed curves. A curve sorts its keys once, when it is built, and
 * Evaluate relies on that order to find the two keys around a time and blend between them.
 */
#include "engine/scene/curve.h"

#include "engine/scene/math.h"

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    const float left = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1.0f - left * left;
        case Ease::InOut: return SmoothStep(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - left * left * left;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
        // Overshoots before it settles: t = 0 gives 0, t = 0.5 gives 1 + 0.25 * 0.35 = 1.0875, and
        // t = 1 gives 1.
        case Ease::OutBack: return 1.0f + left * left * (1.7f - 2.7f * left);
    }
    return t;
}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so that keys with the same time keep their given order and make a jump from the
    // first one's value to the last one's.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float from, float to) { return Curve({{0.0f, from}, {1.0f, to}}); }

Curve Curve::EaseInOut(float from, float to) { return Curve({{0.0f, from, 0.0f, true}, {1.0f, to, 0.0f, true}}); }

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // Strictly later, so the key before it is at or before `time` and the span below cannot be
    // zero, even where keys share a time.
    const auto next = std::find_if(_keys.begin(), _keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float leaving = from.smooth ? from.slope * span : rise;
    const float arriving = next->smooth ? next->slope * span : rise;
    const float t = (time - from.time) / span;
    // A cubic Hermite blend, with the slopes scaled to the span. Between two keys that are not
    // smooth it reduces to a straight line: for a rise of 10 at t = 0.25, 1.5625 + 0.1875 * (7.5 -
    // 2.5) = 2.5.
    return from.value + rise * SmoothStep(t) + t * (1.0f - t) * (leaving * (1.0f - t) - arriving * t);
}
