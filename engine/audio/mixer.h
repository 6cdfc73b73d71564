#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace audio {
class SoundOutput;
}

/// The sounds that are playing, with the buses, volumes and global parameters that steer them. It knows nothing of
/// scenes. Without an output it only keeps time, and touches no file.
class Mixer {
public:
    struct Bus {
        float volume = 1;
        bool paused = false;
    };

    /// Frames a second of what TakeSamples gives.
    static constexpr int kCaptureRate = 48000;

    Mixer();
    ~Mixer();

    /// False if there is no sound device.
    bool OpenSpeakers();
    /// From now on every Update mixes its stretch of time for TakeSamples, and nothing goes to the speakers.
    void StartCapture();
    /// What has been mixed since the last call, left and right interleaved.
    std::vector<float> TakeSamples();

    /// The sound begins at the next Update, with the parameters as they stand then, and expires when it is over.
    std::weak_ptr<Sound> Start(std::shared_ptr<const SoundEvent> event, Vec2 position);
    void Update(float seconds);

    Bus& GetBus(BusId bus) { return _buses[static_cast<size_t>(bus)]; }
    /// Each sound fades out as its event says. On a paused bus they end at once.
    void StopAll(BusId bus);

    /// 0 until it is first set.
    float GlobalParameter(std::string_view name) const;
    void SetGlobalParameter(std::string_view name, float value);

    float masterVolume = 1;
    /// With none, every sound is heard in full and in the middle.
    std::optional<Vec2> listener;

private:
    friend class Sound;

    void SetOutput(std::unique_ptr<audio::SoundOutput> output);
    void Capture(float seconds);
    float Gain(BusId bus);
    const SoundClip& PickTake(const SoundLayer& layer);
    /// From -1 to 1. Apart from the game's random source, so that adding a sound changes no play.
    float Chance();

    std::unique_ptr<audio::SoundOutput> _output;  // outlives the sounds, whose voices are its
    std::vector<std::shared_ptr<Sound>> _sounds;
    std::array<Bus, kBusCount> _buses;
    std::map<std::string, float, std::less<>> _globals;
    std::map<const SoundLayer*, size_t> _lastTakes;
    uint32_t _chance = 1;
    bool _capturing = false;
    std::vector<float> _captured;
};
