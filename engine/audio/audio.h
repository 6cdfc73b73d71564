#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/sound_event.h"
#include "engine/audio/sound_path.h"

class Sound;

/// What game code asks of sound without an emitter. Sound runs on real time: only pausing its bus holds it.
namespace Audio {

/// Plays it to its end, with nothing to stop it but its bus. The empty path plays nothing, and gives an empty handle.
/// The handle only watches: it expires with the sound.
std::weak_ptr<const Sound> PlayOneShot(const SoundPath& path, Vec2 position = Vec2(0.0f));

float GlobalParameter(std::string_view name);
void SetGlobalParameter(std::string_view name, float value);

}  // namespace Audio

/// "bus:/Master/Effects", "bus:/Master/Ambience", "bus:/Master/Music" or "bus:/Master/UI".
/// Another path is logged; then, as with no path, the handle does nothing.
class SoundBus {
public:
    SoundBus() = default;
    explicit SoundBus(std::string_view path);

    bool IsPaused() const;
    /// What is started on a paused bus waits for it.
    void SetPaused(bool paused) const;
    /// Everything on it fades out.
    void StopAllEvents() const;

private:
    std::optional<BusId> _bus;
};

/// "vca:/Master", "vca:/Music", "vca:/SFX", "vca:/Ambience" or "vca:/UI".
/// Another path is logged; then, as with no path, the handle does nothing.
class VolumeControl {
public:
    VolumeControl() = default;
    explicit VolumeControl(std::string_view path);

    float Volume() const;
    /// From 0 to 1.
    void SetVolume(float volume) const;

private:
    float* Find() const;

    bool _isMaster = false;
    std::optional<BusId> _bus;
};
