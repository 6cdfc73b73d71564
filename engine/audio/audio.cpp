/*
 * Gives game code light handles on the mixer that AudioSystem provides. A path is matched once,
 * when the handle is made, and kept as a BusId; each later call fetches the mixer and acts on that
 * bus. Without an id, setters do nothing and getters give false or 0.
 */
#include "engine/audio/audio.h"

#include <array>

#include "engine/audio/audio_system.h"
#include "engine/scene/log.h"

namespace {

// In the order of BusId.
using Paths = std::array<std::string_view, 4>;
constexpr Paths kBusPaths = {"bus:/Master/Effects", "bus:/Master/Ambience", "bus:/Master/Music", "bus:/Master/UI"};
constexpr Paths kVolumePaths = {"vca:/SFX", "vca:/Ambience", "vca:/Music", "vca:/UI"};

Mixer& TheMixer() { return AudioSystem::Get().GetMixer(); }

std::optional<BusId> FindBus(const Paths& paths, std::string_view path) {
    const auto found = std::find(paths.begin(), paths.end(), path);
    // The position in the table is the id, so both tables must keep the enum's order:
    // "bus:/Master/Music" and "vca:/Music" are both at 2 and lead to the same bus.
    if (found != paths.end()) return static_cast<BusId>(found - paths.begin());
    Log::Error("There is no sound bus or volume control \"{}\"", path);
    return std::nullopt;
}

}  // namespace

std::weak_ptr<const Sound> Audio::PlayOneShot(const SoundPath& path, Vec2 position) {
    if (!path) return {};
    return TheMixer().Start(path.Event(), position);
}

float Audio::GlobalParameter(std::string_view name) { return TheMixer().GlobalParameter(name); }

void Audio::SetGlobalParameter(std::string_view name, float value) { TheMixer().SetGlobalParameter(name, value); }

SoundBus::SoundBus(std::string_view path) : _bus(FindBus(kBusPaths, path)) {}

bool SoundBus::IsPaused() const { return _bus && TheMixer().GetBus(*_bus).paused; }

void SoundBus::SetPaused(bool paused) const {
    if (_bus) TheMixer().GetBus(*_bus).paused = paused;
}

void SoundBus::StopAllEvents() const {
    if (_bus) TheMixer().StopAll(*_bus);
}

VolumeControl::VolumeControl(std::string_view path) : _isMaster(path == "vca:/Master") {
    // The master volume belongs to no bus, and looking it up would log an error.
    if (!_isMaster) _bus = FindBus(kVolumePaths, path);
}

float VolumeControl::Volume() const { return Find() ? *Find() : 0; }

void VolumeControl::SetVolume(float volume) const {
    // NaN is turned into silence before clamping, so that it never reaches the stored volume.
    if (float* stored = Find()) *stored = std::isnan(volume) ? 0 : Clamp01(volume);
}

float* VolumeControl::Find() const {
    if (_isMaster) return &TheMixer().masterVolume;
    return _bus ? &TheMixer().GetBus(*_bus).volume : nullptr;
}
