#pragma once

#include <string>
#include <vector>

#include "engine/scene/math.h"

class Value;

/// Where a sound goes. Each bus but Direct has a volume control of its own and obeys the master's.
enum class BusId { Effects, Ambience, Music, Interface, Direct };
inline constexpr size_t kBusCount = 5;

struct SoundParameter {
    std::string name;
    float value = 0;
};

/// Maps a parameter to a number: straight lines between the points, level beyond the first and the last.
struct ParameterCurve {
    std::string parameter;
    std::vector<Vec2> points;

    float At(float value) const;
};

struct SoundClip {
    std::string file;
    double seconds = 0;
};

/// One strand of an event.
struct SoundLayer {
    /// Takes of the same sound. One is picked each time, never the same twice running.
    std::vector<SoundClip> takes;
    bool loops = false;
    /// The layer begins whenever these parameters come to have these values, rounded. With none, it begins at once.
    std::vector<SoundParameter> when;
    std::vector<ParameterCurve> gain;
    std::vector<ParameterCurve> pitch;
};

/// What a path such as "event:/vessa/step" stands for. docs/sound.md describes the fields.
struct SoundEvent {
    /// Files are named from `folder`. Throws ContentError.
    static SoundEvent Read(const Value& description, const std::string& folder);

    bool Loops() const;

    BusId bus = BusId::Effects;
    std::vector<SoundLayer> layers;
    /// The event's own parameters, with their defaults. Any other name that it reads is a global parameter.
    std::vector<SoundParameter> parameters;
    /// The loops fade out once these parameters have these values.
    std::vector<SoundParameter> until;
    float range = 0;        // units from the listener at which it falls silent; 0 is heard everywhere
    float pitchJitter = 0;  // semitones
    float fadeIn = 0;       // seconds
    float fadeOut = 0.08f;  // seconds
    float glide = 0.05f;    // seconds that a layer takes from silent to full when a parameter jumps
};
