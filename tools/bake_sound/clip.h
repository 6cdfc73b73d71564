#pragma once

#include <string_view>
#include <vector>

#include "tools/bake_sound/notation.h"
#include "tools/bake_sound/patch.h"

namespace sound {

/// Raise it when the same recipe would come out differently.
constexpr std::string_view kSynthesiserVersion = "1";

/// A patch, and when and where it is played. Times are in beats.
struct Voice {
    Patch patch;
    Phrase phrase;  // without chords, the patch plays once at its own pitch
    float at = 0;
    float gain = 1;
    float transpose = 0;  // semitones
    float strum = 0;      // between the notes of a chord

    int repeat = 1;
    float every = 0;
    float fade = 1;     // each repeat's gain against the one before
    float rise = 0;     // semitones from each repeat to the next
    float loose = 0;    // how late a note may come, by chance; a loose voice also varies in strength
    float scatter = 0;  // semitones that a note may be off, by chance

    float pan = 0;     // -1 is left
    float spread = 0;  // how far from `pan` a note may be, by chance
};

/// Everything that goes into one sound file.
struct Clip {
    std::vector<Voice> voices;
    float tempo = 60;  // beats a minute
    float loop = 0;    // beats; 0 plays once
    bool stereo = false;
    float reverbMix = 0;
    float reverbTime = 1;  // seconds
    float level = -20;     // dB
    uint32_t seed = 0;
};

/// Throws when a voice has no length, or a phrase does not fit its loop a whole number of times.
Channels RenderClip(const Clip& clip);

}  // namespace sound
