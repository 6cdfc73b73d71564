/*
 * Runs a small state machine for each layer, all of them reading one shared set of parameters.
 * Advance is the step: it first lets open transitions switch states, then moves every layer's
 * playhead and gathers the events that were passed. CollectSamples then turns the playheads into
 * weighted motions without changing anything. Playhead time counts plays of a state rather than
 * seconds, so 2.25 is a quarter into the third play. States and motions are pointed to inside the
 * animator data, not copied.
 */
#include "engine/animation/animator_machine.h"

#include <algorithm>
#include <utility>

#include "engine/scene/math.h"

namespace {

// Takes events after `from` and up to `to`, so that two steps meeting at a time do not both report
// it. A looping state checks each play it touches: from 0.9 to 2.1, an event at 0.5 is tried at
// 0.5, 1.5 and 2.5, and called once, for 1.5. Time running backwards calls nothing.
void CollectEvents(const AnimatorData::State& state, double from, double to, bool includeStart,
                   std::vector<int>& calls) {
    if (state.events.empty()) return;
    const double lastRound = state.loop ? std::floor(to) : 0.0;
    for (double round = state.loop ? std::floor(from) : 0.0; round <= lastRound; ++round) {
        for (const AnimatorData::Event& event : state.events) {
            const double time = round + event.time;
            if (time <= to && (time > from || (includeStart && time == from))) calls.push_back(event.call);
        }
    }
}

}  // namespace

AnimatorMachine::AnimatorMachine(const AnimatorData& data) : _data(&data), _layers(data.layers.size()) {
    for (const AnimatorData::Parameter& parameter : data.parameters) _parameters.push_back(parameter.initial);
    Restart();
}

void AnimatorMachine::Restart() {
    for (int i = 0; i < static_cast<int>(_layers.size()); ++i) Play(i, _data->layers[i].start, 0.0f);
}

void AnimatorMachine::SetParameter(int index, float value) {
    if (std::exchange(_parameters[index], value) != value) _changed = true;
}

// The whole layer is replaced, which also ends a running fade and sets `justEntered` again.
void AnimatorMachine::Play(int layer, int state, float normalizedTime) {
    _layers[layer] = {.current = {&_data->layers[layer].states[state], normalizedTime}};
    _changed = true;
}

bool AnimatorMachine::Advance(float deltaTime, std::vector<int>& calls) {
    TakeTransitions();
    // Read after TakeTransitions, so that a state entered in this very step counts as a change.
    bool moved = std::exchange(_changed, false);
    for (Layer& layer : _layers) moved |= AdvanceLayer(layer, deltaTime, calls);
    return moved;
}

bool AnimatorMachine::AdvanceLayer(Layer& layer, float deltaTime, std::vector<int>& calls) const {
    const AnimatorData::State& state = *layer.current.state;
    const double before = layer.current.time;
    Move(layer.current, deltaTime);
    const double after = layer.current.time;
    CollectEvents(state, before, after, std::exchange(layer.justEntered, false), calls);

    if (layer.fading.state) {
        Move(layer.fading, deltaTime);
        layer.fadeTime += deltaTime;
        // The step that ends a fade still returns true, because the old state's samples have just
        // gone.
        if (layer.fadeTime >= layer.fadeDuration) layer.fading = {};
        return true;
    }
    // A state that does not loop still reports the step that crosses its end: 0.9 to 1.1 counts,
    // 1.1 to 1.3 does not.
    return !state.isStill && after != before && (state.loop || std::min(before, after) < 1.0);
}

void AnimatorMachine::TakeTransitions() {
    // Triggers are spent only when every layer has seen them.
    std::vector<int> spent;
    for (size_t i = 0; i < _layers.size(); ++i) {
        Layer& layer = _layers[i];
        // The first open transition in the list wins, and a layer takes at most one in a step.
        for (const AnimatorData::Transition& transition : layer.current.state->transitions) {
            if (!IsOpen(transition, layer.current)) continue;
            // The right side is built from the old playhead before the layer is overwritten. A
            // fade already under way is dropped, and the new one starts from the current state
            // alone.
            layer = {.current = {&_data->layers[i].states[transition.state]},
                     .fading = transition.fade > 0.0f ? layer.current : Playhead{},
                     .fadeDuration = transition.fade};
            for (const AnimatorData::Condition& condition : transition.conditions) {
                if (_data->parameters[condition.parameter].isTrigger) spent.push_back(condition.parameter);
            }
            _changed = true;
            break;
        }
    }
    for (const int trigger : spent) _parameters[trigger] = 0.0f;
}

// `after` is in plays, so 0.75 waits for three quarters of the state. With no conditions, that
// wait alone decides.
bool AnimatorMachine::IsOpen(const AnimatorData::Transition& transition, const Playhead& from) const {
    if (transition.after > 0.0f && from.time < transition.after) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorData::Condition& condition) { return Holds(condition); });
}

bool AnimatorMachine::Holds(const AnimatorData::Condition& condition) const {
    using Test = AnimatorData::Condition::Test;
    const float value = _parameters[condition.parameter];
    switch (condition.test) {
        case Test::Set: return value != 0.0f;
        case Test::Clear: return value == 0.0f;
        case Test::Above: return value > condition.threshold;
        case Test::Below: return value < condition.threshold;
    }
    return false;
}

void AnimatorMachine::Move(Playhead& playhead, float deltaTime) const {
    // With a duration of 4 and a speed of 2, a step of 0.5 adds 0.25 plays.
    playhead.time += deltaTime * Resolve(playhead.state->speed) / playhead.state->duration;
}

void AnimatorMachine::CollectSamples(int layerIndex, std::vector<Sample>& samples) const {
    const Layer& layer = _layers[layerIndex];
    // `fading` is only set along with a fade above 0, so the division has no zero to meet.
    const float share = layer.fading.state ? SmoothStep(layer.fadeTime / layer.fadeDuration) : 1.0f;
    samples.clear();
    if (layer.fading.state) AddSamples(layer.fading, 1.0f - share, samples);
    AddSamples(layer.current, share, samples);
}

void AnimatorMachine::AddSamples(const Playhead& playhead, float weight, std::vector<Sample>& samples) const {
    const AnimatorData::State& state = *playhead.state;
    const double time = playhead.time + Resolve(state.offset);
    // A loop keeps only the part within the play; any other state holds its last moment once time
    // passes 1.
    const float fraction = Clamp01(static_cast<float>(state.loop ? time - std::floor(time) : time));

    const float blend = Resolve(state.blend);
    // Needs at least one motion, with thresholds rising. The search leaves out the last motion,
    // which serves when no earlier threshold reaches the blend. With thresholds 0, 1 and 3, a
    // blend of 2 gives the last two half the weight each.
    const auto upper = std::find_if(state.motions.begin(), state.motions.end() - 1,
                                    [blend](const AnimatorData::Motion& motion) { return motion.threshold >= blend; });
    float share = 1.0f;
    if (upper != state.motions.begin()) share = InverseLerp((upper - 1)->threshold, upper->threshold, blend);
    if (share < 1.0f) samples.push_back({&*(upper - 1), fraction, weight * (1.0f - share)});
    samples.push_back({&*upper, fraction, weight * share});
}

float AnimatorMachine::Resolve(const AnimatorData::Amount& amount) const {
    return amount.parameter == AnimatorData::kNone ? amount.constant : _parameters[amount.parameter];
}
