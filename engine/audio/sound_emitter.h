#pragma once

#include <span>

#include "engine/audio/sound_event.h"
#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

class Sound;

/// Plays one event at its object's place:
///     "SoundEmitter": {"event": "event:/music/heart", "parameters": {"Section": 0}, "playOnEnable": true}
/// It stores a value for each of the event's parameters, in the event's order, and gives them to every start.
/// When it is disabled or destroyed a loop fades out; any other sound plays to its end.
class SoundEmitter : public Component {
public:
    static void Describe(Schema<SoundEmitter>& schema);

    /// A loop that is already playing carries on. Any other sound starts again, over what is left of the last.
    void Play();
    void PlayIfSilent();
    /// Fades out the latest start, which stops counting as playing at once.
    void Stop();
    bool IsPlaying() const;

    const SoundPath& Path() const { return _path; }
    /// Takes effect at the next start. Stored values are kept by name.
    void SetPath(SoundPath path);

    std::span<const SoundParameter> Parameters() const { return _parameters; }
    /// The stored value. An index beyond the list is logged and reads as 0.
    float Parameter(int index) const;
    /// Stores the value and gives it to the playing sound. An index beyond the list is logged and changes nothing.
    void SetParameter(int index, float value);
    void SetParameter(std::string_view name, float value);
    /// For the playing sound alone: the stored value stays.
    void SendParameter(int index, float value);
    /// Logs an error if not.
    bool CheckParameter(int index) const;

    /// In milliseconds; 0 while nothing plays.
    int TimelinePosition() const;
    void SetTimelinePosition(int milliseconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Store(std::string_view name, float value);
    Value StoredValues() const;
    void StoreValues(const Value& values);
    void StopLoop();

    bool playOnEnable = false;

    SoundPath _path;
    std::vector<SoundParameter> _parameters;
    float _volume = 1.0f;
    std::weak_ptr<Sound> _sound;
};
