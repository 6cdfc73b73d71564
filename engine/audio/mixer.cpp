/*
 * Keeps the list of playing sounds and takes each through plan, drive and advance once per Update,
 * then hands the result to the output or mixes it for capture. Speakers and capture share one
 * output, so opening either closes the other. A sound leaves the list only at the end of Update,
 * so whatever Start returns can be locked at least until then.
 */
#include "engine/audio/mixer.h"

#include <utility>

#include "engine/audio/sound_output.h"
#include "engine/scene/log.h"

namespace {

/// Of one event that does not loop. More would only be louder.
constexpr int kMostOverlaps = 6;

}  // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

bool Mixer::OpenSpeakers() {
    SetOutput(nullptr);
    SetOutput(audio::SoundOutput::OpenSpeakers());
    return _output != nullptr;
}

void Mixer::StartCapture() {
    if (_capturing) return;
    SetOutput(nullptr);
    SetOutput(audio::SoundOutput::OpenLoopback(kCaptureRate));
    _capturing = _output != nullptr;
    if (!_capturing) Log::Error("Sound cannot be captured: there is no loopback device");
}

void Mixer::SetOutput(std::unique_ptr<audio::SoundOutput> output) {
    // Voices belong to the output, so they must go before it does. The sounds keep their clocks,
    // and a later Update gives them new voices at the right place.
    for (const auto& sound : _sounds) sound->DropVoices();
    _output = std::move(output);
    _capturing = false;
}

std::vector<float> Mixer::TakeSamples() { return std::exchange(_captured, {}); }

std::weak_ptr<Sound> Mixer::Start(std::shared_ptr<const SoundEvent> event, Vec2 position) {
    int overlaps = 1;
    for (auto sound = _sounds.rbegin(); sound != _sounds.rend() && !event->Loops(); ++sound) {
        // The walk goes from newest to oldest, so it is the oldest that stops: with six already
        // there, the sixth brings the count to 7.
        if ((*sound)->_event == event && ++overlaps > kMostOverlaps) (*sound)->Stop();
    }
    _sounds.push_back(std::make_shared<Sound>(std::move(event)));
    _sounds.back()->position = position;
    return _sounds.back();
}

void Mixer::Update(float seconds) {
    for (const auto& sound : _sounds) {
        const bool paused = GetBus(sound->Event().bus).paused;
        if (!paused) sound->Plan(*this, seconds);
        if (_output) sound->Drive(*this, paused);
        if (!paused) sound->Advance(seconds);
        // No fade runs on a paused bus, so a stopped sound would otherwise linger until the bus
        // resumed.
        if (paused && sound->_stopping) sound->_finished = true;
    }
    if (_output) _output->Commit();
    if (_capturing) Capture(seconds);
    std::erase_if(_sounds, [](const auto& sound) { return sound->_finished; });
}

void Mixer::Capture(float seconds) {
    const size_t start = _captured.size();
    _captured.resize(start + 2 * static_cast<size_t>(std::lround(seconds * kCaptureRate)));
    _output->Render(std::span(_captured).subspan(start));
}

void Mixer::StopAll(BusId bus) {
    for (const auto& sound : _sounds) {
        if (sound->Event().bus != bus) continue;
        sound->Stop();
        // Should the bus resume before the next Update, the sound still ends there, without a
        // tail.
        if (GetBus(bus).paused) sound->_fade = 0;
    }
}

float Mixer::GlobalParameter(std::string_view name) const {
    const auto found = _globals.find(name);
    return found == _globals.end() ? 0 : found->second;
}

void Mixer::SetGlobalParameter(std::string_view name, float value) { _globals[std::string(name)] = value; }

float Mixer::Gain(BusId bus) { return bus == BusId::Direct ? 1 : masterVolume * GetBus(bus).volume; }

const SoundClip& Mixer::PickTake(const SoundLayer& layer) {
    const size_t count = layer.takes.size();
    if (count == 1) return layer.takes[0];
    size_t& take = _lastTakes[&layer];
    // The step lies between 1 and count - 1, so it cannot come back to the last take. With 3
    // takes, last take 2 and a chance of 0.5, 500 % 2 is 0, the step is 1 and the result is take
    // 0.
    take = (take + 1 + static_cast<size_t>(std::abs(Chance()) * 1000) % (count - 1)) % count;
    return layer.takes[take];
}

float Mixer::Chance() {
    _chance = _chance * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(_chance)) * 0x1p-31f;
}
