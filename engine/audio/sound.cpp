/*
 * Runs one playing of an event on clocks of its own, with voices as a replaceable extra. In each
 * Update the mixer calls Plan to settle cues, gains and pitches, Drive to bring the voices into
 * line with them, and Advance to move the clocks and decide whether the sound is over. On a paused
 * bus only Drive runs. Because a voice can be rebuilt from its layer's clock, it may be dropped at
 * any time.
 */
#include "engine/audio/sound.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"

namespace {

/// A sound that is moved along every frame would crackle if each small move restarted it.
constexpr double kSeekTolerance = 0.08;   // seconds
constexpr float kFullVolumeShare = 0.2f;  // of the range
constexpr float kWidestPanDistance = 7;   // units
constexpr float kWidestPan = 0.6f;

float Slew(float current, float target, float seconds, float fullTime) {
    return fullTime > 0 ? MoveTowards(current, target, seconds / fullTime) : target;
}

}  // namespace

Sound::Sound(std::shared_ptr<const SoundEvent> event)
    : _event(std::move(event)), _parameters(_event->parameters), _layers(_event->layers.size()) {}

Sound::~Sound() = default;

void Sound::SetParameter(std::string_view name, float value) {
    for (SoundParameter& parameter : _parameters) {
        if (parameter.name == name) parameter.value = value;
    }
}

void Sound::Seek(double seconds) {
    // Written so that NaN becomes 0 as well as negative times.
    seconds = seconds > 0 ? seconds : 0;
    if (std::abs(seconds - _time) > kSeekTolerance) DropVoices();
    _time = seconds;
    for (Layer& layer : _layers) layer.time = seconds;
}

void Sound::Plan(Mixer& mixer, float seconds) {
    // Jitter is in semitones: 2 with a chance of 0.5 gives 2^(1/12), about 1.06 times the pitch,
    // kept for the whole sound.
    if (!_begun) _detune = std::exp2(_event->pitchJitter * mixer.Chance() / 12);
    _fade = _stopping ? Slew(_fade, 0, seconds, _event->fadeOut) : Slew(_fade, 1, seconds, _event->fadeIn);
    // Hold is true of an empty list, so without the check for one every loop would end at once.
    // Once true, the ending stays.
    _ending = _ending || (!_event->until.empty() && Hold(mixer, _event->until));
    for (size_t i = 0; i < _layers.size(); ++i) PlanLayer(mixer, _event->layers[i], _layers[i], seconds);
    _begun = true;
}

void Sound::PlanLayer(Mixer& mixer, const SoundLayer& plan, Layer& layer, float seconds) {
    // Only an event that loops listens for later cues: a footstep does not sound again when the surface changes.
    const bool listens = !_begun || (_event->Loops() && !_stopping);
    const bool cued = listens ? Hold(mixer, plan.when) : layer.cued;
    const bool released = plan.loops && (_ending || !cued);
    const float gain = released ? 0 : Product(mixer, plan.gain);
    if (cued && !layer.cued) {
        // A fresh layer also lets go of the voice of a loop still fading from an earlier cue. It
        // starts at its target gain, without a glide, and at `_time` on the first plan, so that a
        // Seek made before then counts.
        layer = {.clip = &mixer.PickTake(plan), .time = _begun ? 0 : _time, .gain = gain};
    }
    layer.cued = cued;
    if (!layer.clip) return;

    layer.gain = Slew(layer.gain, gain, seconds, released ? _event->fadeOut : _event->glide);
    layer.pitch = Product(mixer, plan.pitch) * _detune;
    const bool over = plan.loops ? released && layer.gain == 0 : layer.time >= layer.clip->seconds;
    // The cue is kept, so the layer does not begin again until its conditions have lapsed and come
    // true once more.
    if (over) layer = {.cued = cued};
}

void Sound::Drive(Mixer& mixer, bool paused) {
    float gain = volume * _fade * _fade * mixer.Gain(_event->bus);
    float pan = 0;
    if (_event->range > 0 && mixer.listener) {
        const Vec2 offset = position - *mixer.listener;
        // Full within a fifth of the range, then falling to nothing at its edge. With a range of
        // 10 and a distance of 6, nearness is 0.5 and the gain a quarter.
        const float nearness = InverseLerp(_event->range, _event->range * kFullVolumeShare, Length(offset));
        gain *= nearness * nearness;
        pan = kWidestPan * Clamp(offset.x / kWidestPanDistance, -1.0f, 1.0f);
    }

    // If one layer ran dry they all start again, or they would be out of step. What is out of earshot takes no voice.
    const auto ranDry = [](Layer& layer) { return layer.voice && !layer.voice->Feed(); };
    const bool unheard = gain == 0 && _event->range > 0;
    // The test for a dry voice is also what feeds the voices, so it has to run in every Drive that
    // keeps them.
    if (unheard || std::any_of(_layers.begin(), _layers.end(), ranDry)) DropVoices();
    if (unheard) return;

    for (size_t i = 0; i < _layers.size(); ++i) {
        Layer& layer = _layers[i];
        if (layer.clip && !layer.voice) {
            const bool loops = _event->layers[i].loops;
            // Matters on a paused bus, where no Plan has cleared a take that has run out: fmod
            // would wrap its time and play it again. For a loop the wrap is wanted: 9.5 s into a 4
            // s clip is 1.5 s.
            if (!loops && layer.time >= layer.clip->seconds) continue;
            layer.voice = mixer._output->Prepare(*layer.clip, loops, std::fmod(layer.time, layer.clip->seconds));
        }
        if (!layer.voice) continue;
        layer.voice->Steer(gain * layer.gain, layer.pitch, pan);
        layer.voice->SetPaused(paused);
    }
}

void Sound::Advance(float seconds) {
    _time += seconds;
    bool sounding = false;
    for (Layer& layer : _layers) {
        // Clip time runs with the pitch: at pitch 2, half a second uses up one second of the clip.
        layer.time += seconds * layer.pitch;
        sounding = sounding || layer.clip;
    }
    const bool awaitsCues = _event->Loops() && !_ending;
    // A looping event may be silent for a while and still be waiting for a cue, so silence alone
    // ends it only once it is ending.
    _finished = (_stopping && _fade == 0) || (!sounding && !awaitsCues);
}

void Sound::DropVoices() {
    for (Layer& layer : _layers) layer.voice.reset();
}

float Sound::Read(const Mixer& mixer, std::string_view parameter) const {
    for (const SoundParameter& own : _parameters) {
        if (own.name == parameter) return own.value;
    }
    return mixer.GlobalParameter(parameter);
}

bool Sound::Hold(const Mixer& mixer, const std::vector<SoundParameter>& conditions) const {
    return std::all_of(conditions.begin(), conditions.end(), [&](const SoundParameter& condition) {
        // Only the parameter is rounded: 0.6 meets a condition of 1, while a condition of 1.5 can
        // never be met.
        return std::round(Read(mixer, condition.name)) == condition.value;
    });
}

float Sound::Product(const Mixer& mixer, const std::vector<ParameterCurve>& curves) const {
    float product = 1;
    for (const ParameterCurve& curve : curves) product *= curve.At(Read(mixer, curve.parameter));
    return product;
}
