/*
 * Turns a component's settings into sounds started on the mixer. It keeps only a weak pointer to
 * its latest start, so volume, parameters, seeking and stopping reach that one alone, and do
 * nothing to a sound once it is gone. Stored parameter values outlive the sounds and are copied
 * into each new one.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/audio_system.h"

REGISTER_COMPONENT(SoundEmitter);

void SoundEmitter::Describe(Schema<SoundEmitter>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Property("event", &SoundEmitter::Path, &SoundEmitter::SetPath);
    schema.Property("parameters", &SoundEmitter::StoredValues, &SoundEmitter::StoreValues);
    schema.Property("volume", &SoundEmitter::Volume, &SoundEmitter::SetVolume);
    schema.Field("playOnEnable", &SoundEmitter::playOnEnable);
    schema.Status("isPlaying", &SoundEmitter::IsPlaying);
    schema.Operation("Play", &SoundEmitter::Play);
    schema.Operation("PlayIfSilent", &SoundEmitter::PlayIfSilent);
    schema.Operation("Stop", &SoundEmitter::Stop);
    schema.Operation(
        "SetParameter",
        +[](SoundEmitter& self, std::string_view name, float value) { self.SetParameter(name, value); });
}

void SoundEmitter::OnLoaded() {
    // The event's own parameters come first in the list, and Store puts unknown names behind them.
    // With 2 known and 3 stored, entry 2 is therefore the first stray name.
    const size_t known = _path ? _path.Event()->parameters.size() : 0;
    if (_parameters.size() > known) {
        throw ContentError(fmt::format("\"{}\" has no parameter \"{}\"", _path.Text(), _parameters[known].name));
    }
}

void SoundEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void SoundEmitter::OnDisable() { StopLoop(); }

void SoundEmitter::OnDestroy() { StopLoop(); }

void SoundEmitter::Play() {
    if (!_path) return;
    // A loop that has been stopped but is still fading does not count as looping, so here it gets
    // a new start beside its own tail.
    if (const auto last = _sound.lock(); last && last->IsLooping() && &last->Event() == _path.Event().get()) return;
    StopLoop();

    AudioSystem& system = AudioSystem::Get();
    _sound = system.GetMixer().Start(_path.Event(), Position());
    // Position has no effect on an event without a range, so there is nothing to carry along.
    if (_path.Event()->range > 0) system.Attach(_sound, Object());
    // Cannot be empty: the mixer holds the sound at least until its next Update. The values given
    // below are thus in place before the first plan reads any cue.
    const auto sound = _sound.lock();
    sound->volume = _volume;
    for (const SoundParameter& parameter : _parameters) sound->SetParameter(parameter.name, parameter.value);
}

void SoundEmitter::PlayIfSilent() {
    if (!IsPlaying()) Play();
}

void SoundEmitter::Stop() {
    if (const auto sound = _sound.lock()) sound->Stop();
}

void SoundEmitter::StopLoop() {
    if (const auto sound = _sound.lock(); sound && sound->IsLooping()) sound->Stop();
}

bool SoundEmitter::IsPlaying() const {
    const auto sound = _sound.lock();
    return sound && sound->IsPlaying();
}

void SoundEmitter::SetPath(SoundPath path) {
    _path = std::move(path);
    if (!_path) return;
    // The new event's defaults go in first and the old values are laid over them by name, so event
    // and parameters may be set in either order. Stored Section 2 over defaults Section 0 and Mood
    // 1 gives Section 2 and Mood 1.
    const std::vector<SoundParameter> stored = std::exchange(_parameters, _path.Event()->parameters);
    for (const SoundParameter& parameter : stored) Store(parameter.name, parameter.value);
}

bool SoundEmitter::CheckParameter(int index) const {
    if (index >= 0 && index < std::ssize(_parameters)) return true;
    LogError(fmt::format("\"{}\" has no parameter {}", _path.Text(), index));
    return false;
}

float SoundEmitter::Parameter(int index) const { return CheckParameter(index) ? _parameters[index].value : 0.0f; }

void SoundEmitter::SetParameter(int index, float value) {
    // The name passed on is a view into the list itself. That holds because Store finds the name
    // there and so does not grow the list.
    if (CheckParameter(index)) SetParameter(_parameters[index].name, value);
}

void SoundEmitter::SetParameter(std::string_view name, float value) {
    Store(name, value);
    if (const auto sound = _sound.lock()) sound->SetParameter(name, value);
}

void SoundEmitter::SendParameter(int index, float value) {
    const auto sound = _sound.lock();
    // The index is checked first, so a wrong one is logged even when nothing plays.
    if (CheckParameter(index) && sound) sound->SetParameter(_parameters[index].name, value);
}

void SoundEmitter::Store(std::string_view name, float value) {
    const auto found = std::find_if(_parameters.begin(), _parameters.end(),
                                    [&](const SoundParameter& parameter) { return parameter.name == name; });
    if (found == _parameters.end()) {
        _parameters.push_back({std::string(name), value});
    } else {
        found->value = value;
    }
}

Value SoundEmitter::StoredValues() const {
    Value::Members values;
    for (const SoundParameter& parameter : _parameters) values.emplace_back(parameter.name, parameter.value);
    return values;
}

void SoundEmitter::StoreValues(const Value& values) {
    // Goes through SetParameter, so that a change also reaches the playing sound. Names that are
    // not mentioned keep their values.
    for (const auto& [name, value] : values.AsObject()) SetParameter(name, value.AsFloat());
}

int SoundEmitter::TimelinePosition() const {
    const auto sound = _sound.lock();
    // This is the sound's own clock, which ignores pitch and does not wrap with a loop.
    return sound ? static_cast<int>(std::lround(sound->Time() * 1000)) : 0;
}

void SoundEmitter::SetTimelinePosition(int milliseconds) {
    // The division must be in floating point: 1500 becomes 1.5, not 1.
    if (const auto sound = _sound.lock()) sound->Seek(milliseconds / 1000.0);
}

void SoundEmitter::SetVolume(float volume) {
    _volume = std::max(0.0f, volume);
    if (const auto sound = _sound.lock()) sound->volume = _volume;
}
