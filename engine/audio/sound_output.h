#pragma once

#include <memory>
#include <span>

struct SoundClip;

namespace audio {

/// One clip sounding on the output. Destroying it silences it.
class Voice {
public:
    virtual ~Voice() = default;

    /// `pan` runs from -1, the left, to 1. It does not move a stereo clip.
    virtual void Steer(float gain, float pitch, float pan) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// Keeps a streamed clip supplied. False if it ran dry, as it does when the game stalls.
    virtual bool Feed() = 0;
};

/// The sound device. All of OpenAL is behind this class.
class SoundOutput {
public:
    /// The system's speakers, or empty if there are none.
    static std::unique_ptr<SoundOutput> OpenSpeakers();
    /// A device that mixes only when Render asks.
    static std::unique_ptr<SoundOutput> OpenLoopback(int rate);

    virtual ~SoundOutput() = default;

    /// A voice `seconds` into the clip, silent until Commit. Empty for a damaged file, which is logged once.
    /// It must not outlive the output.
    virtual std::unique_ptr<Voice> Prepare(const SoundClip& clip, bool loops, double seconds) = 0;
    /// Starts every voice prepared or resumed since the last call on the same sample, so layers keep in step.
    virtual void Commit() = 0;
    /// For the loopback: mixes the next frames, left and right interleaved.
    virtual void Render(std::span<float> samples) = 0;
};

}  // namespace audio
