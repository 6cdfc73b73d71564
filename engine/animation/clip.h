#pragma once

#include <string>
#include <vector>

#include "engine/scene/value.h"

/// How a number travels from a key to the next one.
enum class KeyEase { Smooth, Linear, Step };

/// One number over a clip's time: a curve through keys, plus any waves.
struct NumberTrack {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        KeyEase ease = KeyEase::Smooth;
        float slope = 0.0f;
    };

    struct Wave {
        float amplitude = 0.0f;
        float frequency = 1.0f;  // cycles a second
        float delay = 0.0f;      // cycles
    };

    /// Gives the keys slopes with which the curve flows through them and never overshoots one.
    void Smooth(bool loop);
    /// A track with no keys waves about `rest`.
    float Sample(float time, float rest) const;
    bool IsConstant() const;

    int channel = 0;
    std::vector<Key> keys;
    std::vector<Wave> waves;
};

/// A value that cannot be interpolated, such as a picture or a flag, over a clip's time.
struct SwitchTrack {
    struct Key {
        float time = 0.0f;
        Value value;
    };

    /// Before the first key, the first key's value.
    const Value& Sample(float time) const;

    int channel = 0;
    std::vector<Key> keys;
};

/// Tracks of equal length. What the channel numbers stand for is up to the skeleton or animator that owns the clip.
struct Clip {
    bool IsConstant() const;

    std::string name;
    float duration = 1.0f;  // seconds
    bool loop = false;
    std::vector<NumberTrack> numbers;
    std::vector<SwitchTrack> switches;
};
