#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/sound_event.h"

class Mixer;

namespace audio {
class Voice;
}

/// One playing of an event. It keeps its own time, so it lasts as long whether or not anything can be heard.
class Sound {
public:
    explicit Sound(std::shared_ptr<const SoundEvent> event);
    ~Sound();

    const SoundEvent& Event() const { return *_event; }
    /// False from the moment it is stopped, though it may still be fading.
    bool IsPlaying() const { return !_stopping && !_finished; }
    /// It would go on for ever if it were left alone.
    bool IsLooping() const { return IsPlaying() && !_ending && _event->Loops(); }
    void Stop() { _stopping = true; }

    /// A name that is not one of the event's own parameters changes nothing.
    void SetParameter(std::string_view name, float value);

    double Time() const { return _time; }
    void Seek(double seconds);

    Vec2 position{0.0f};
    float volume = 1;

private:
    friend class Mixer;

    struct Layer {
        const SoundClip* clip = nullptr;  // while it sounds
        std::unique_ptr<audio::Voice> voice;
        double time = 0;  // seconds of the clip played; a loop's keeps counting
        float gain = 0;
        float pitch = 1;
        bool cued = false;
    };

    /// Works out what sounds during the coming `seconds`, and how.
    void Plan(Mixer& mixer, float seconds);
    void PlanLayer(Mixer& mixer, const SoundLayer& plan, Layer& layer, float seconds);
    void Drive(Mixer& mixer, bool paused);
    void Advance(float seconds);
    void DropVoices();

    float Read(const Mixer& mixer, std::string_view parameter) const;
    bool Hold(const Mixer& mixer, const std::vector<SoundParameter>& conditions) const;
    float Product(const Mixer& mixer, const std::vector<ParameterCurve>& curves) const;

    std::shared_ptr<const SoundEvent> _event;
    std::vector<SoundParameter> _parameters;
    std::vector<Layer> _layers;
    double _time = 0;
    float _fade = 0;
    float _detune = 1;
    bool _begun = false;
    bool _ending = false;  // the event's `until` has come true
    bool _stopping = false;
    bool _finished = false;
};
