#pragma once

#include "tools/bake_sound/samples.h"

namespace sound {

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void Tune(float hz, float q);

    Output Pass(float sample) {
        const float high = (sample - (_damping + _slope) * _band - _low) * _scale;
        const float band = _slope * high + _band;
        const float low = _slope * band + _low;
        _band = _slope * high + band;
        _low = _slope * band + low;
        return {low, band, high};
    }

private:
    float _slope = 0;
    float _damping = 1;
    float _scale = 1;
    float _band = 0;
    float _low = 0;
};

/// Adds a hall that dies away in `seconds`, and lengthens the sound by as much. At a `mix` of 1 the hall is about as
/// loud as what is played into it.
void AddReverb(Channels& channels, float mix, float seconds);

/// Adds whatever rings on past `frames` to the beginning, so that the sound repeats without a seam.
void FoldIntoLoop(Channels& channels, size_t frames);

/// Cuts the end off where it has become inaudible.
void TrimTail(Channels& channels);

/// Brings the loudest moment to `decibels` below full scale, or as near as it gets without clipping.
void SetLevel(Channels& channels, float decibels);

}  // namespace sound
