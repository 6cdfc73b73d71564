#pragma once

#include <string_view>
#include <vector>

namespace sound {

/// Pitches struck together. A rest has none.
struct Chord {
    std::vector<int> keys;  // semitones; 69 is the A of 440 Hz
    float start = 0;        // beats
    float length = 1;       // beats
    float strength = 1;
};

struct Phrase {
    std::vector<Chord> chords;
    float length = 0;  // beats
};

/// Reads a name such as "A4", "F#3" or "Bb2". Throws when it is none.
int ParseKey(std::string_view name);

float KeyFrequency(float key);

/// Reads "D4:2 F4:.5 r | D3+A3:4!0.6". After ':' come beats and after '!' a strength, and each holds until the next
/// is written; 'r' rests; '|' is for the eye. Throws on anything else.
Phrase ParsePhrase(std::string_view text);

/// Breaks each chord into notes `step` beats apart. `pattern` counts the chord's pitches from 0, going on into the
/// next octave when they run out; '.' skips a step.
Phrase Arpeggiate(const Phrase& phrase, std::string_view pattern, float step);

}  // namespace sound
