#pragma once

#include <vector>

#include "tools/bake_sound/samples.h"

namespace sound {

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Bell, Noise, Brown, Crackle };

/// Values spread evenly over a note. Empty means "not used".
using Sweep = std::vector<float>;

/// One mode of a struck body, relative to the note's pitch and decay.
struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 1;
};

struct Wobble {
    float rate = 0;  // Hz
    float depth = 0;
};

/// How one note sounds: a source, its filters and its envelope. Times are in seconds.
struct Patch {
    Wave wave = Wave::Sine;
    Sweep hz = {440};  // for Crackle, clicks a second
    Sweep bend;        // multiplies hz
    std::vector<Partial> partials = {{}};
    float detune = 0;  // cents; above 0, three oscillators play
    float fmRatio = 1;
    Sweep fm;  // depth, in radians
    Wobble vibrato;

    float drive = 0;
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float q = 0.7f;

    float attack = 0.003f;
    float decay = 0;   // time to fall by 60 dB; 0 holds
    float length = 0;  // until the release
    float release = 0.01f;
    Sweep shape;  // multiplies the envelope
    Wobble tremolo;

    /// Goes on for ever: `length` is then one turn of a loop, and the note's tail fades into its head.
    bool drone = false;
};

/// Plays the patch `pitch` times higher than written. Every note comes out equally loud, so that a recipe's gains
/// mean the same for a sine as for a narrow band of noise.
Samples RenderNote(const Patch& patch, float pitch, Dice& dice);

}  // namespace sound
