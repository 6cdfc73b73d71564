/*
 * Renders a clip by adding one voice after another into a shared mix, then finishing the mix as a
 * whole. Within a voice, repeats and phrases become notes timed in beats, and Play turns each note
 * into samples at its frame. All the voices draw from one Dice in a fixed order, so that adding or
 * moving a draw changes the chances of whatever is played after it.
 */
#include "tools/bake_sound/clip.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/bake_sound/effects.h"

namespace sound {
namespace {

/// Plays one voice of a clip into the mix.
class Performer {
public:
    Performer(const Clip& clip, const Voice& voice, Dice& dice, Channels& mix)
        : _clip(clip), _voice(voice), _dice(dice), _mix(mix) {}

    void Perform() {
        for (int i = 0; i < _voice.repeat; ++i) {
            const auto turn = static_cast<float>(i);
            // With `at` 1, `every` 0.5, `gain` 0.8 and `fade` 0.5, three turns start at beats 1,
            // 1.5 and 2 with gains of 0.8, 0.4 and 0.2.
            const Note first = {.start = _voice.at + turn * _voice.every,
                                .semitones = _voice.transpose + turn * _voice.rise,
                                .gain = _voice.gain * std::pow(_voice.fade, turn)};
            if (_voice.phrase.chords.empty()) {
                Play(first);
            } else {
                PlayPhrase(first);
            }
        }
    }

private:
    struct Note {
        float start = 0;   // beats
        float length = 0;  // beats; 0 when no phrase says
        float semitones = 0;
        float gain = 1;
    };

    double Seconds(float beats) const { return beats * 60.0 / _clip.tempo; }

    // A loop of 16 beats plays a phrase of 4 four times; a loop of 10 would need 2.5 turns and is
    // refused. A voice with repeats of its own is not multiplied again to fill the loop.
    int PhraseTurns() const {
        if (_clip.loop == 0 || _voice.repeat > 1) return 1;
        const float turns = _clip.loop / _voice.phrase.length;
        if (std::abs(turns - std::round(turns)) > 1e-3f) {
            throw std::runtime_error(
                fmt::format("a phrase of {} beats does not fit a loop of {}", _voice.phrase.length, _clip.loop));
        }
        return static_cast<int>(std::lround(turns));
    }

    void PlayPhrase(const Note& base) {
        constexpr int kConcertA = 69;
        for (int turn = 0; turn < PhraseTurns(); ++turn) {
            for (const Chord& chord : _voice.phrase.chords) {
                float start = base.start + static_cast<float>(turn) * _voice.phrase.length + chord.start;
                for (int key : chord.keys) {
                    // Key 69 leaves the patch at its own pitch; key 81 is 12 semitones up, which
                    // doubles the frequency.
                    Play({start, chord.length, base.semitones + static_cast<float>(key - kConcertA),
                          base.gain * chord.strength});
                    start += _voice.strum;
                }
            }
        }
    }

    /// A note lasts as long as its patch says, else until it has died away, else as written, else for ever.
    Patch PatchFor(const Note& note) const {
        Patch patch = _voice.patch;
        // Decay is looked at before the written length, so that a note that dies away by itself is
        // not cut off at the end of its beats.
        if (patch.length == 0 && patch.decay > 0) patch.length = patch.attack + patch.decay;
        if (patch.length == 0) patch.length = static_cast<float>(Seconds(note.length));
        if (patch.length > 0) return patch;
        if (_clip.loop == 0) throw std::runtime_error("outside a loop a voice needs a length, a decay or notes");
        patch.drone = true;
        patch.length = static_cast<float>(Seconds(_clip.loop));
        return patch;
    }

    void Play(Note note) {
        note.semitones += _voice.scatter * _dice.Signed();
        if (_voice.loose > 0) {
            note.start += _voice.loose * _dice.Unit();
            note.gain *= 1 - 0.3f * _dice.Unit();
        }
        const Patch patch = PatchFor(note);
        Samples& samples = _played[{note.semitones, patch.length}];
        // Waves from Noise on are rendered afresh for each note, so that repeats are not copies of
        // one another. The others can be reused, since the notes of a voice share all of its patch
        // but pitch and length.
        if (samples.empty() || patch.wave >= Wave::Noise) {
            samples = RenderNote(patch, std::exp2(note.semitones / 12), _dice);
        }
        Mix(samples, FrameAt(Seconds(note.start)), note.gain);
    }

    void Mix(const Samples& samples, size_t offset, float gain) {
        // A pan of -1 gives an angle of 0 and the left side alone; 0 gives an eighth of a turn and
        // about 0.71 on both sides. The squares of the two shares add up to 1, so that a sound
        // keeps its power wherever it is placed.
        const float angle = (_voice.pan + _voice.spread * _dice.Signed() + 1) * kTau / 8;
        const float shares[] = {_clip.stereo ? std::cos(angle) : 1, std::sin(angle)};
        for (size_t side = 0; side < _mix.size(); ++side) {
            Samples& channel = _mix[side];
            channel.resize(std::max(channel.size(), offset + samples.size()));
            const float sideGain = gain * shares[side];
            for (size_t i = 0; i < samples.size(); ++i) channel[offset + i] += samples[i] * sideGain;
        }
    }

    const Clip& _clip;
    const Voice& _voice;
    Dice& _dice;
    Channels& _mix;
    std::map<std::pair<float, float>, Samples> _played;  // by pitch and length: music repeats its notes
};

}  // namespace

Channels RenderClip(const Clip& clip) {
    // One silent frame to begin with, so that no channel is empty even when the clip has no
    // voices.
    Channels mix(clip.stereo ? 2 : 1, Samples(1));
    Dice dice(clip.seed);
    for (const Voice& voice : clip.voices) Performer(clip, voice, dice, mix).Perform();
    // Reverb comes before the fold, so that its tail wraps round to the start of the loop, and the
    // level comes last because the other steps change the loudness.
    if (clip.reverbMix > 0) AddReverb(mix, clip.reverbMix, clip.reverbTime);
    if (clip.loop > 0) {
        FoldIntoLoop(mix, FrameAt(clip.loop * 60.0 / clip.tempo));
    } else {
        TrimTail(mix);
    }
    SetLevel(mix, clip.level);
    return mix;
}

}  // namespace sound
