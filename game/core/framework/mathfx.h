#pragma once

#include "engine/scene/math.h"

/// Eased interpolation between numbers, vectors or colours.
namespace Mathfx {

/// Slow at both ends.
template <class T>
T Hermite(const T& start, const T& end, float value) {
    return Lerp(start, end, value * value * (3.0f - 2.0f * value));
}

/// Slow at the end.
template <class T>
T Sinerp(const T& start, const T& end, float value) {
    return Lerp(start, end, std::sin(value * kPi * 0.5f));
}

/// Slow at the start.
template <class T>
T Coserp(const T& start, const T& end, float value) {
    return Lerp(start, end, 1.0f - std::cos(value * kPi * 0.5f));
}

/// A spring that passes the end and settles on it.
template <class T>
T Berp(const T& start, const T& end, float value) {
    const float v = Clamp01(value);
    const float swing = std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f);
    return LerpUnclamped(start, end, (swing + v) * (1.0f + 1.2f * (1.0f - v)));
}

}  // namespace Mathfx
