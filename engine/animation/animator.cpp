/*
 * Connects a controller's state machine to the objects that its clips change. Reading the
 * controller creates the data and the machine, and OnLoaded then resolves channels and calls into
 * lists that share the data's indexes. Once enabled, the component is enlisted with
 * AnimationSystem, which calls Animate: that advances the machine, mixes the sampled clips layer
 * by layer, writes the results and finally runs the calls that fell due.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/animation/content_reading.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/renderer.h"

REGISTER_COMPONENT(Animator);

namespace {

// The visitor is copied for each state, so it must keep its results elsewhere, as the callers do
// through a captured this.
template <class Visit>
void ForEachMotion(const AnimatorData& data, Visit visit) {
    for (const AnimatorData::Layer& layer : data.layers) {
        for (const AnimatorData::State& state : layer.states) {
            animation::Within("state", state.name,
                              [&] { std::for_each(state.motions.begin(), state.motions.end(), visit); });
        }
    }
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Property("controller", &Animator::controller, &Animator::ReadController).Required();
    schema.Field("speed", &Animator::speed);
    schema.Field("onlyWhenSeen", &Animator::onlyWhenSeen);
    schema.Status("state", [](Animator& self) { return self.CurrentState().name; });
    schema.Status("normalizedTime", [](Animator& self) { return self.CurrentState().normalizedTime; });
    // Called by name, Play takes the state alone, so it searches the layers in order and starts at
    // time 0.
    schema.Operation("Play", +[](Animator& self, std::string_view state) { self.Play(state); });
    schema.Operation("SetFloat", &Animator::SetFloat);
    schema.Operation("SetBool", &Animator::SetBool);
    schema.Operation("SetTrigger", &Animator::SetTrigger);
    schema.Operation("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::ReadController(const Value& source) {
    // The machine, outputs and calls are all built from the first controller, and their indexes
    // would not fit another.
    if (_data) throw ContentError("cannot be replaced");
    controller = source;
    if (source.IsString()) {
        _data = Asset<AnimatorData>::Load(source.AsString());
    } else {
        // The copies of a prefab share one reading of it.
        _data = Content::Get().Cached<AnimatorData>(
            source.Dump(), [&] { return std::make_shared<AnimatorData>(AnimatorData::Read(source)); });
    }
    _machine.emplace(*_data);
}

void Animator::OnLoaded() {
    if (!_data) return;
    // One output per channel, in the same order, because a track's channel number indexes _outputs
    // directly. The calls below follow the same rule for _dueCalls.
    for (const AnimatorData::Channel& channel : _data->channels) {
        animation::Within("channel", channel.name, [&] { _outputs.push_back({ChannelBinding(Object(), channel)}); });
    }
    // Switch keys of every state are checked here, at load, rather than when a state first plays.
    ForEachMotion(*_data, [this](const AnimatorData::Motion& motion) {
        for (const SwitchTrack& track : motion.clip.switches) {
            for (const SwitchTrack::Key& key : track.keys) _outputs[track.channel].binding.Check(key.value);
        }
    });
    for (const AnimatorData::Call& call : _data->calls) {
        animation::Within("event", call.name, [&] {
            const SceneObject::Member member = FindAnimatedMember(Object(), call.name);
            _calls.push_back({member.owner, member.type->Bind(member.name, call.argument, {.self = &Object()})});
        });
    }
    if (_data->posesSkeleton) BindSkeleton();
    if (!onlyWhenSeen) return;
    // The renderers are gathered once, so one added below the object later does not count towards
    // being seen.
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>(true)) _renderers.emplace_back(renderer);
}

void Animator::BindSkeleton() {
    _skeleton = Object().GetInChildren<SkeletonAnimation>(true);
    Require(static_cast<bool>(_skeleton), "its clips pose a skeleton, and there is none on or below it");
    ForEachMotion(*_data, [this](const AnimatorData::Motion& motion) {
        if (!motion.skeletonAnimation.empty()) _skeleton->RequireAnimation(motion.skeletonAnimation);
    });
}

void Animator::OnEnable() {
    if (_machine) AnimationSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    // Disabling the component alone is a pause.
    if (_machine && !Object().IsActive()) _machine->Restart();
}

float Animator::GetFloat(std::string_view name) const {
    const int index = animation::IndexNamed(_data->parameters, name);
    return index < 0 ? 0.0f : _machine->Parameter(index);
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = animation::IndexNamed(_data->parameters, name);
    if (index >= 0) _machine->SetParameter(index, value);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const auto found = FindState(state, layer);
    if (!found) {
        LogError(fmt::format("there is no state \"{}\" on the layer asked for", state));
        return;
    }
    _machine->Play(found->first, found->second, normalizedTime);
}

bool Animator::HasState(std::string_view state, int layer) const { return FindState(state, layer).has_value(); }

// Returns {layer, state index}. With layers [idle, run] and [idle, wave], "wave" gives {1, 1},
// while "idle" gives {0, 0} unless layer 1 is asked for. A layer out of range finds nothing.
std::optional<std::pair<int, int>> Animator::FindState(std::string_view state, int layer) const {
    for (int i = 0; i < std::ssize(_data->layers); ++i) {
        const int index = animation::IndexNamed(_data->layers[i].states, state);
        if (index >= 0 && (layer == kAnyLayer || layer == i)) return std::pair{i, index};
    }
    return std::nullopt;
}

Animator::StateInfo Animator::CurrentState(int layer) const {
    if (!_data || layer < 0 || layer >= std::ssize(_data->layers)) return {};
    const AnimatorMachine::Playhead& playhead = _machine->Current(layer);
    return {playhead.state->name, static_cast<float>(playhead.time), playhead.state->duration};
}

void Animator::Animate() {
    _dueCalls.clear();
    // The machine must advance even when nothing will be written, so this cannot become a
    // short-circuiting ||. A change made while unseen stays pending in _outOfDate until the object
    // is seen.
    _outOfDate |= _machine->Advance(Time::Delta() * speed, _dueCalls);
    if (_outOfDate && IsSeen()) Evaluate();
    // Calls come after the writes, so an operation finds this frame's values in place. They run
    // for unseen objects too.
    for (const int index : _dueCalls) {
        if (const Call& call = _calls[index]; call.target) call.run(*call.target);
    }
}

bool Animator::IsSeen() const {
    // With onlyWhenSeen set and no renderer found, this is always false and nothing is ever
    // written.
    return !onlyWhenSeen || std::any_of(_renderers.begin(), _renderers.end(), [](const Ref<Renderer>& renderer) {
        return renderer && renderer->IsVisible();
    });
}

void Animator::Evaluate() {
    _outOfDate = false;
    // Starting again from rest returns a number that no current clip keys to its resting value. A
    // null value means that no switch track has chosen one.
    for (Output& output : _outputs) {
        output.number = output.binding.RestNumber();
        output.value = nullptr;
    }
    if (_skeleton) _skeleton->ClearOverlays();
    for (int layer = 0; layer < std::ssize(_data->layers); ++layer) AddLayer(layer);

    for (Output& output : _outputs) {
        if (output.binding.IsNumber()) {
            output.binding.WriteNumber(output.number);
        } else {
            output.binding.WriteValue(output.value);
        }
    }
}

// Lays one layer over the result of those before it. If a channel stands at 10 and clips of weight
// 0.25 and 0.75 give 2 and 6, the change is -2 - 3 and the result 5. If only the second clip keys
// the channel, the result is 7: the earlier value fills the missing share.
void Animator::AddLayer(int layer) {
    _machine->CollectSamples(layer, _samples);
    float heaviest = 0.0f;
    // Switch values cannot be mixed, so the heaviest clip decides. On a tie the later sample wins.
    for (const AnimatorMachine::Sample& sample : _samples) heaviest = std::max(heaviest, sample.weight);

    for (const auto& [motion, fraction, weight] : _samples) {
        const float time = fraction * motion->clip.duration;
        for (const NumberTrack& track : motion->clip.numbers) {
            Output& output = _outputs[track.channel];
            const float number = track.Sample(time, output.number);
            // A clip that plays alone gives its keys exactly, without the rounding of a sum.
            if (weight == 1.0f) output.number = number;
            // Changes are gathered apart from number so that each clip is measured from the same
            // base. After the exact write above, the difference is 0.
            output.layerChange += (number - output.number) * weight;
        }
        for (const SwitchTrack& track : motion->clip.switches) {
            if (weight == heaviest) _outputs[track.channel].value = &track.Sample(time);
        }
        if (_skeleton && !motion->skeletonAnimation.empty()) {
            _skeleton->AddOverlay({&_skeleton->RequireAnimation(motion->skeletonAnimation), fraction, weight, layer});
        }
    }
    // The exchange also clears the change, ready for the next layer.
    for (Output& output : _outputs) output.number += std::exchange(output.layerChange, 0.0f);
}
