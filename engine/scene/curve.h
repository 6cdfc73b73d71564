#pragma once

#include <vector>

enum class Ease { Linear, In, Out, InOut, InCubic, OutCubic, InSine, OutSine, InOutSine, OutBack };

/// Shapes a progress from 0 to 1, which is clamped.
float Eased(Ease ease, float t);

/// A value over time, held at its ends. Content writes it as a list of [time, value] keys, joined by straight
/// lines, or of [time, value, slope] keys, joined smoothly. With no keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float slope = 0.0f;
        bool smooth = false;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float from = 0.0f, float to = 1.0f);
    static Curve EaseInOut(float from = 0.0f, float to = 1.0f);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};
