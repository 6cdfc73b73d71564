/*
 * Renders one note of a patch into a mono buffer. NoteRenderer sizes the buffer for the note and
 * its tail, fills it from one kind of source, then runs drive, filters and envelope over it in
 * place and scales the result to a common loudness. Sweeps and wobbles are read once a block,
 * while oscillator phases and filter states run on across blocks. Random numbers are drawn from
 * the caller's Dice, so the order in which notes are rendered affects how they come out.
 */
#include "tools/bake_sound/patch.h"

#include <algorithm>
#include <cmath>

#include "tools/bake_sound/effects.h"

namespace sound {
namespace {

constexpr size_t kBlock = 16;           // frames between two readings of a sweep
constexpr float kDroneOverlap = 0.25f;  // seconds
// 14400 Hz, a little below the 16000 Hz that the sample rate can carry.
constexpr float kHighestHz = 0.45f * kSampleRate;
// The natural logarithm of 1000: exp(-6.908) is 0.001, which is 60 dB down.
constexpr float kSixtyDecibels = 6.908f;  // in nepers

/// Rounds off the jump of a saw or square, which would otherwise alias.
float StepCorrection(float phase, float increment) {
    // Just after the wrap the correction climbs from -1 to 0, and just before it from 0 to 1. A
    // saw less this correction meets the wrap at 0 from both sides instead of leaping from 1 to
    // -1.
    if (phase < increment) {
        const float x = phase / increment;
        return 2 * x - x * x - 1;
    }
    if (phase > 1 - increment) {
        const float x = (phase - 1) / increment;
        return x * x + 2 * x + 1;
    }
    return 0;
}

float Fraction(float value) { return value - std::floor(value); }

float Oscillate(Wave wave, float phase, float increment) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return 2 * phase - 1 - StepCorrection(phase, increment);
        case Wave::Square:
            // A square jumps twice a cycle: up at phase 0 and down at 0.5, hence the second
            // correction half a cycle away.
            return (phase < 0.5f ? 1.0f : -1.0f) + StepCorrection(phase, increment) -
                   StepCorrection(Fraction(phase + 0.5f), increment);
        // Only Sine arrives here, as the remaining waves are made by AddNoise, AddString and
        // AddMode.
        default: return std::sin(kTau * phase);
    }
}

// Serves for one note: Render moves the buffer out, and so can only be called on a temporary or a
// moved renderer. The patch and the dice are held by reference and must outlive it.
class NoteRenderer {
public:
    NoteRenderer(const Patch& patch, float pitch, Dice& dice)
        : _patch(patch),
          _pitch(pitch),
          _dice(dice),
          _samples(FrameAt(patch.length) + FrameAt(patch.drone ? kDroneOverlap : patch.release)) {}

    Samples Render() && {
        AddSource();
        // Drive comes before the filters, so that they also shape the harmonics it adds, and
        // before the envelope, so that the distortion does not thin out as the note fades.
        if (_patch.drive > 0) Saturate();
        ApplyFilter(_patch.lowpass, &Filter::Output::low);
        ApplyFilter(_patch.highpass, &Filter::Output::high);
        ApplyFilter(_patch.bandpass, &Filter::Output::band);
        ApplyEnvelope();
        // Measured after the envelope, so that what is evened out is the level as heard. Silence
        // is left as it is, since there is nothing to divide by.
        const float loudness = LoudestStretch(_samples, _patch.drone ? 0.5f : 0.05f);
        if (loudness > 0) Scale(_samples, 1 / loudness);
        return std::move(_samples);
    }

private:
    // Depends on Noise, Brown and Crackle being the last of the enum.
    bool IsNoise() const { return _patch.wave >= Wave::Noise; }

    template <class Visit>
    void ForEachBlock(Visit visit) {
        for (size_t start = 0; start < _samples.size(); start += kBlock) {
            const std::span block(_samples.data() + start, std::min(kBlock, _samples.size() - start));
            visit(block, static_cast<float>(start) / kSampleRate);
        }
    }

    // Three points over a length of 2 s, read at 0.5 s: progress is 0.25, place is 0.5, and the
    // result lies halfway between the first two. After `length` a note holds the last point, while
    // a drone starts again from the first.
    float Read(const Sweep& sweep, float time, float unused = 1) const {
        if (sweep.size() < 2) return sweep.empty() ? unused : sweep[0];
        const float progress = _patch.drone ? Fraction(time / _patch.length) : std::min(time / _patch.length, 1.0f);
        const float place = progress * static_cast<float>(sweep.size() - 1);
        // At the very end `place` is the last point itself; the limit keeps `index + 1` inside the
        // sweep and lets lerp reach that point with a weight of 1.
        const size_t index = std::min(static_cast<size_t>(place), sweep.size() - 2);
        return std::lerp(sweep[index], sweep[index + 1], place - static_cast<float>(index));
    }

    /// A drone must complete whole cycles in its loop, or its ends would cancel where they overlap.
    double Fit(double hz) const { return _patch.drone ? std::round(hz * _patch.length) / _patch.length : hz; }

    // From -1 to 1; the callers apply the depth. In a drone of 8 s a rate of 0.3 Hz makes 2.4
    // turns, which Fit rounds to 2, so it swings at 0.25 Hz. Below half a turn per loop it stands
    // still.
    float Swing(const Wobble& wobble, float time) const {
        return wobble.depth == 0 ? 0 : std::sin(kTau * static_cast<float>(Fit(wobble.rate)) * time);
    }

    float Frequency(float time) const { return Read(_patch.hz, time) * Read(_patch.bend, time) * _pitch; }

    void AddSource() {
        // Noise and strings return here, so partials and detune have no effect on them.
        if (IsNoise()) return AddNoise();
        if (_patch.wave == Wave::Pluck) return AddString();
        for (const Partial& partial : _patch.partials) {
            // A partial too high at the start of the note is left out for the whole of it, as it
            // would fold back as a false pitch.
            if (Frequency(0) * partial.ratio > kHighestHz) continue;
            AddPartial(partial, 0);
            if (_patch.detune == 0) continue;
            AddPartial({partial.ratio, partial.gain * 0.5f, partial.decay}, _patch.detune);
            // The flat copy is detuned less than the sharp one, so the two beat against the middle
            // at different rates.
            AddPartial({partial.ratio, partial.gain * 0.5f, partial.decay}, -0.8f * _patch.detune);
        }
    }

    void AddPartial(Partial partial, float cents) {
        partial.ratio *= std::exp2(cents / 1200);
        if (_patch.wave == Wave::Bell) return AddMode(partial);
        // Detuned copies start at a random phase, so that the three do not begin in step. The
        // middle one starts at 0 and draws nothing from the dice.
        AddOscillator(partial, cents == 0 ? 0 : _dice.Unit());
    }

    void AddOscillator(const Partial& partial, double phase) {
        double modulatorPhase = 0;
        ForEachBlock([&](std::span<float> block, float time) {
            const double hz = Frequency(time) * partial.ratio;
            // Vibrato depth is a share of the frequency: 0.01 swings it by 1% either way. It is
            // applied outside Fit, whose rounding would turn a small swing into steps.
            const double perFrame = (1.0 + _patch.vibrato.depth * Swing(_patch.vibrato, time)) / kSampleRate;
            const double increment = Fit(hz) * perFrame;
            const double modulatorIncrement = Fit(hz * _patch.fmRatio) * perFrame;
            // Phases count in cycles, so a depth in radians is divided by a full turn.
            const float depth = Read(_patch.fm, time, 0) / kTau;
            for (float& sample : block) {
                auto bent = static_cast<float>(phase);
                if (depth != 0) {
                    // The modulated phase can leave the range 0 to 1 on either side, and the wave
                    // shapes are only right inside it.
                    bent = Fraction(bent + depth * std::sin(kTau * static_cast<float>(modulatorPhase)));
                    modulatorPhase += modulatorIncrement;
                    modulatorPhase -= std::floor(modulatorPhase);
                }
                sample += partial.gain * Oscillate(_patch.wave, bent, static_cast<float>(increment));
                phase += increment;
                if (phase >= 1) phase -= 1;
            }
        });
    }

    /// A two-pole resonator, struck once.
    void AddMode(const Partial& partial) {
        // Pitch is read once, at the start, so a bend does not move a bell while it rings.
        const double angle = kTau * Frequency(0) * partial.ratio / kSampleRate;
        const float seconds = (_patch.decay > 0 ? _patch.decay : _patch.length) * partial.decay;
        const double damping = std::exp(-kSixtyDecibels / (seconds * kSampleRate));
        const double feedback = 2 * damping * std::cos(angle);
        double last = 0;
        // Starting from this state, the first value is gain * damping² * sin(angle), and the
        // recursion goes on as a sine that begins near `gain` and falls by 60 dB in `seconds`. No
        // sine is computed per frame.
        double beforeLast = -partial.gain * std::sin(angle);
        // After 1.5 times the decay the mode is 90 dB down, and the rest is not worth adding.
        const size_t frames = std::min(_samples.size(), FrameAt(1.5 * seconds));
        for (size_t i = 0; i < frames; ++i) {
            const double value = feedback * last - damping * damping * beforeLast;
            beforeLast = last;
            last = value;
            _samples[i] += static_cast<float>(value);
        }
    }

    /// A delay line one period long that dulls a little on each pass. An all-pass makes up the fraction of a frame.
    void AddString() {
        // The half frame taken off is the delay of the averaging below. The limit of 3600 Hz
        // leaves a period of at least 8.3 frames, so the line is never empty.
        const float period = kSampleRate / std::min(Frequency(0), kHighestHz / 4) - 0.5f;
        Samples line(static_cast<size_t>(period - 0.1f));
        const float remainder = period - static_cast<float>(line.size());
        const float tuning = (1 - remainder) / (1 + remainder);
        constexpr float kPluckPoint = 0.23f;
        for (size_t i = 0; i < line.size(); ++i) {
            const float x = static_cast<float>(i) / static_cast<float>(line.size());
            // The shape of a string pulled aside at 23% of its length, centred on 0, with a little
            // noise so that no two plucks are alike.
            line[i] = std::min(x / kPluckPoint, (1 - x) / (1 - kPluckPoint)) - 0.5f + 0.06f * _dice.Signed();
        }
        float previous = 0;
        float previousDulled = 0;
        float previousTuned = 0;
        for (size_t i = 0; i < _samples.size(); ++i) {
            float& cell = line[i % line.size()];
            _samples[i] = cell;
            // Averaging neighbours takes more from high frequencies than from low ones, so the
            // string darkens as it fades. The result goes back into the cell just read, to sound
            // one turn later.
            const float dulled = 0.5f * (cell + previous);
            previous = cell;
            previousTuned = tuning * (dulled - previousTuned) + previousDulled;
            previousDulled = dulled;
            cell = previousTuned;
        }
    }

    void AddNoise() {
        float drift = 0;
        ForEachBlock([&](std::span<float> block, float time) {
            // For Crackle, 16 clicks a second make a chance of 16 / 32000 per frame. A click that
            // survives keeps its random height.
            const float clickChance = Read(_patch.hz, time) / kSampleRate;
            for (float& sample : block) {
                sample = _dice.Signed();
                // A leaky sum: old noise fades by 3% a frame, which favours low frequencies and
                // keeps the sum from wandering off.
                if (_patch.wave == Wave::Brown) sample = drift = 0.97f * drift + 0.1f * sample;
                if (_patch.wave == Wave::Crackle && _dice.Unit() > clickChance) sample = 0;
            }
        });
    }

    void Saturate() {
        for (float& sample : _samples) sample = std::tanh(sample * _patch.drive);
    }

    /// Noise has no pitch but its filters', so there they follow the note.
    void ApplyFilter(const Sweep& cutoff, float Filter::Output::* output) {
        if (cutoff.empty()) return;
        Filter filter;
        ForEachBlock([&](std::span<float> block, float time) {
            // A fixed cutoff is tuned once, in the first block; a sweep is tuned anew in each.
            if (time == 0 || cutoff.size() > 1) {
                filter.Tune(std::min(Read(cutoff, time) * (IsNoise() ? _pitch : 1), kHighestHz), _patch.q);
            }
            for (float& sample : block) sample = filter.Pass(sample).*output;
        });
    }

    float Edges(float time) const {
        // The lower limits on attack and release keep a time of 0 from dividing by 0.
        const float in = std::min(time / (_patch.drone ? kDroneOverlap : std::max(_patch.attack, 1e-4f)), 1.0f);
        const float outTime = _patch.drone ? kDroneOverlap : std::max(_patch.release, 1e-4f);
        // Stays at 1 until `length`. In a drone, 0.1 s into the head `in` is 0.4, and 0.1 s into
        // the tail `out` is 0.6, so the two add up to 1.
        const float out = std::clamp(1 - (time - _patch.length) / outTime, 0.0f, 1.0f);
        // Two stretches of noise add up in power, two turns of a tone in amplitude.
        if (_patch.drone) return IsNoise() ? std::sqrt(in * out) : in * out;
        return in * in * (3 - 2 * in) * out * out;
    }

    float Envelope(float time) const {
        // A bell already decays in AddMode, partial by partial, and must not do so twice.
        const bool decays = _patch.decay > 0 && _patch.wave != Wave::Bell && time > _patch.attack;
        const float decay = decays ? std::exp(-kSixtyDecibels * (time - _patch.attack) / _patch.decay) : 1;
        // Tremolo only takes away: a depth of 0.4 moves the gain between 0.6 and 1.
        const float tremolo = 1 - _patch.tremolo.depth * (0.5f + 0.5f * Swing(_patch.tremolo, time));
        return Edges(time) * decay * tremolo * Read(_patch.shape, time);
    }

    void ApplyEnvelope() {
        float gain = 0;
        ForEachBlock([&](std::span<float> block, float time) {
            const auto frames = static_cast<float>(block.size());
            // The gain runs in a straight line to the envelope's value at the end of the block, as
            // a step every 16 frames would buzz. Starting from the gain actually reached keeps
            // rounding errors from piling up.
            const float slope = (Envelope(time + frames / kSampleRate) - gain) / frames;
            for (float& sample : block) {
                sample *= gain;
                gain += slope;
            }
        });
    }

    const Patch& _patch;
    float _pitch;
    Dice& _dice;
    Samples _samples;
};

}  // namespace

Samples RenderNote(const Patch& patch, float pitch, Dice& dice) { return NoteRenderer(patch, pitch, dice).Render(); }

}  // namespace sound
