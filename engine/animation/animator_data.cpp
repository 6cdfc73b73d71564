/*
 * Reads the JSON of an animator into AnimatorData, turning the names of parameters, states,
 * channels and calls into indexes. AnimatorReader walks from parameters to layers, states and
 * motions, and hands the clips to a ClipReader. It also serves that reader as its ChannelSet, so
 * the clips of all states share one channel list. Order matters throughout: parameters come before
 * whatever refers to them, and a layer's state names before its transitions.
 */
#include "engine/animation/animator_data.h"

#include <algorithm>
#include <array>

#include "engine/animation/clip_reader.h"
#include "engine/animation/content_reading.h"
#include "engine/scene/content.h"

using namespace animation;

namespace {

// Good for one Read, which moves the data out. It holds the file by reference, so the file must
// outlive it.
class AnimatorReader : public ChannelSet {
public:
    explicit AnimatorReader(const Value& file) : _file(file), _clips(file, *this) {}

    AnimatorData Read();

    void Expand(const std::string& name, const Value& value, Pose& pose) const override;
    int IndexOf(const std::string& channel, bool isNumber) override;
    // No object is known while reading, so there is no resting value to give; Animator takes it
    // from the channel's binding when it evaluates.
    std::optional<Value> Rest(const std::string&) const override { return std::nullopt; }

private:
    void ReadParameter(const std::string& name, const Value& value);
    void ReadLayer(const Value& source);
    void ReadState(const Value& written, const Value& siblings, const AnimatorData::Layer& layer,
                   AnimatorData::State& state);
    void ReadMotions(const Value& source, const Value& siblings, AnimatorData::State& state);
    AnimatorData::Motion ReadMotion(float threshold, const Value& source);
    AnimatorData::Event ReadEvent(const Value& source, float duration);
    AnimatorData::Transition ReadTransition(const Value& source, const AnimatorData::Layer& layer) const;
    AnimatorData::Condition ReadCondition(std::string_view text) const;
    AnimatorData::Amount ReadAmount(const Value& source, float fallback) const;
    int ParameterNamed(std::string_view name) const { return RequireNamed(_data.parameters, "parameter", name); }

    const Value& _file;
    ClipReader _clips;
    AnimatorData _data;
};

/// Members of the animator's own object may be written without the colon.
std::string WithPath(const std::string& name) { return name.find(':') == std::string::npos ? ":" + name : name; }

AnimatorData AnimatorReader::Read() {
    AllowOnly(_file, {"parameters", "poses", "pairs", "layers", "states", "start", "any"});
    // Parameters come first because conditions, speeds, offsets and blends look them up by name.
    for (const auto& [name, value] : MembersOf(_file["parameters"])) {
        Within("parameter", name, [&] { ReadParameter(name, value); });
    }
    // States at the top level make the file itself layer 0, with its own "start" and "any".
    // Entries of "layers" are laid over it.
    if (_file.Find("states")) ReadLayer(_file);
    for (const Value& layer : ItemsOf(_file["layers"])) {
        AllowOnly(layer, {"states", "start", "any"});
        ReadLayer(layer);
    }
    if (_data.layers.empty()) throw ContentError("an animator needs \"states\"");
    return std::move(_data);
}

void AnimatorReader::ReadParameter(const std::string& name, const Value& value) {
    // "trigger" starts at 0 and is marked as a trigger, true starts at 1, and a number is taken as
    // it is.
    AnimatorData::Parameter parameter{.name = name, .isTrigger = value == Value("trigger")};
    if (value.IsBool()) {
        parameter.initial = value.AsBool() ? 1.0f : 0.0f;
    } else if (!parameter.isTrigger) {
        parameter.initial = value.AsFloat();
    }
    _data.parameters.push_back(std::move(parameter));
}

void AnimatorReader::ReadLayer(const Value& source) {
    const Value& states = source["states"];
    AnimatorData::Layer layer;
    // All names are entered before any state is read, so a transition can lead to a state written
    // further down. The vector does not grow afterwards, which keeps references to its states
    // valid.
    for (const auto& [name, state] : states.AsObject()) layer.states.push_back({.name = name});
    if (layer.states.empty()) throw ContentError("a layer needs a state");
    if (const Value* start = source.Find("start")) layer.start = RequireNamed(layer.states, "state", start->AsString());

    // These transitions are added before ReadState appends the state's own, and so take precedence
    // over them.
    for (const Value& any : ItemsOf(source["any"])) {
        const AnimatorData::Transition transition = ReadTransition(any, layer);
        // A flag that stays set must not restart its state every frame; a trigger is spent, and may.
        const bool restarts =
            std::any_of(transition.conditions.begin(), transition.conditions.end(),
                        [this](const auto& test) { return _data.parameters[test.parameter].isTrigger; });
        for (AnimatorData::State& state : layer.states) {
            // With a flag as its condition, a transition to "hit" goes to every state but "hit";
            // with a trigger, "hit" gets it as well.
            if (restarts || &state != &layer.states[transition.state]) state.transitions.push_back(transition);
        }
    }
    for (AnimatorData::State& state : layer.states) {
        Within("state", state.name, [&] { ReadState(states[state.name], states, layer, state); });
    }
    _data.layers.push_back(std::move(layer));
}

void AnimatorReader::ReadState(const Value& written, const Value& siblings, const AnimatorData::Layer& layer,
                               AnimatorData::State& state) {
    const Value source = ClipReader::Extended(written, siblings);
    AllowOnly(source, {"skeleton", "speed", "offset", "blend", "between", "events", "to", "next"},
              ClipReader::kMembers);
    state.speed = ReadAmount(source["speed"], 1.0f);
    state.offset = ReadAmount(source["offset"], 0.0f);
    // The motions must be read first: duration and loop fall back to those of the first clip, and
    // the events need the duration.
    ReadMotions(source, siblings, state);
    state.duration = NumberOr(source["duration"], state.motions.front().clip.duration);
    state.loop = FlagOr(source["loop"], state.motions.front().clip.loop);
    // Written as a negation so that NaN is refused too. Event times are divided by this number.
    if (!(state.duration > 0.0f)) throw ContentError("the duration must be above 0");
    // A skeleton animation may move even though the clip it is stretched over is constant, so a
    // state with one does not count as still.
    state.isStill = std::all_of(state.motions.begin(), state.motions.end(), [](const AnimatorData::Motion& motion) {
        return motion.clip.IsConstant() && motion.skeletonAnimation.empty();
    });

    for (const Value& event : ItemsOf(source["events"])) state.events.push_back(ReadEvent(event, state.duration));
    // Events at the same time keep the order in which they were written.
    std::stable_sort(state.events.begin(), state.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (const Value& transition : ItemsOf(source["to"]))
        state.transitions.push_back(ReadTransition(transition, layer));
    // "next" is a transition without conditions, taken no earlier than one full play. Coming last,
    // it yields to those in "to".
    if (const Value* next = source.Find("next")) {
        state.transitions.push_back({.state = RequireNamed(layer.states, "state", next->AsString()), .after = 1.0f});
    }
}

void AnimatorReader::ReadMotions(const Value& source, const Value& siblings, AnimatorData::State& state) {
    if (!source.Find("blend")) {
        // Without a blend there is a single motion, and the blend amount stays at its constant 0.
        state.motions.push_back(ReadMotion(0.0f, source));
        return;
    }
    state.blend = ReadAmount(source["blend"], 0.0f);
    for (const Value& entry : source["between"].AsList()) {
        if (entry.AsList().size() != 2) throw ContentError("a blend is between [value, clip] pairs");
        const float threshold = entry.AsList()[0].AsFloat();
        // Equal values are refused as well, so no two motions of a blend share a threshold.
        if (!state.motions.empty() && threshold <= state.motions.back().threshold) {
            throw ContentError("the values of a blend must rise");
        }
        const Value& clip = entry.AsList()[1];
        // The entry is checked as written, before it is extended, because the state it extends may
        // hold members such as "to" that are not allowed here.
        if (clip.IsObject()) AllowOnly(clip, {"skeleton", "extends"}, ClipReader::kMembers);
        // A bare name is short for an object that only extends that sibling.
        const Value own = clip.IsString() ? Value(Value::Members{{"extends", clip}}) : clip;
        state.motions.push_back(ReadMotion(threshold, ClipReader::Extended(own, siblings)));
    }
    if (state.motions.empty()) throw ContentError("a blend needs a clip");
}

AnimatorData::Motion AnimatorReader::ReadMotion(float threshold, const Value& source) {
    AnimatorData::Motion motion{.threshold = threshold, .clip = _clips.Read({}, source)};
    if (const Value* animation = source.Find("skeleton")) {
        motion.skeletonAnimation = animation->AsString();
        // One such motion in any state is enough to make Animator look for a skeleton when it
        // loads.
        _data.posesSkeleton = true;
    }
    return motion;
}

AnimatorData::Event AnimatorReader::ReadEvent(const Value& source, float duration) {
    const Value::List& parts = source.AsList();
    if (parts.size() < 2 || parts.size() > 3) throw ContentError("an event is [time, operation, argument]");
    // Seconds become a fraction of the state: with a duration of 2, an event at 1.5 gets 0.75. The
    // slack above 1 admits a rounding error at the very end, so 2.0001 gives 1.00005 and is
    // clamped to 1.
    const float time = parts[0].AsFloat() / duration;
    if (time < 0.0f || time > 1.0001f)
        throw ContentError(fmt::format("the event {} is outside the clip", source.Dump()));
    // Each event gets its own call entry, even for a repeated operation, since the arguments may
    // differ.
    _data.calls.push_back({WithPath(parts[1].AsString()), parts.size() > 2 ? parts[2] : Value()});
    return {.time = Clamp01(time), .call = static_cast<int>(_data.calls.size()) - 1};
}

AnimatorData::Transition AnimatorReader::ReadTransition(const Value& source, const AnimatorData::Layer& layer) const {
    AllowOnly(source, {"state", "when", "after", "fade"});
    const Value& when = source["when"];
    AnimatorData::Transition transition{.state = RequireNamed(layer.states, "state", source["state"].AsString()),
                                        .after = NumberOr(source["after"], when.IsNull() ? 1.0f : 0.0f),
                                        .fade = NumberOr(source["fade"], 0.0f)};
    for (const Value& condition : when.IsString() ? Value::List{when} : ItemsOf(when)) {
        transition.conditions.push_back(ReadCondition(condition.AsString()));
    }
    return transition;
}

// "!grounded" tests for clear, "grounded" for set, and "speed > 0.5" for above 0.5. The spaces
// belong to the sign: it is found at 5 and the number starts at 8. Without them, "speed>0.5" is
// looked up as one parameter name.
AnimatorData::Condition AnimatorReader::ReadCondition(std::string_view text) const {
    using Test = AnimatorData::Condition::Test;
    if (text.starts_with('!')) return {ParameterNamed(text.substr(1)), Test::Clear};
    for (const auto& [sign, test] : {std::pair{" > ", Test::Above}, {" < ", Test::Below}}) {
        const size_t at = text.find(sign);
        if (at == std::string_view::npos) continue;
        return {ParameterNamed(text.substr(0, at)), test, Value::Parse(text.substr(at + 3)).AsFloat()};
    }
    return {ParameterNamed(text), Test::Set};
}

AnimatorData::Amount AnimatorReader::ReadAmount(const Value& source, float fallback) const {
    // A string names a parameter, and the fallback then plays no part.
    if (source.IsString()) return {.parameter = ParameterNamed(source.AsString())};
    return {.constant = NumberOr(source, fallback)};
}

// Splits a value into one channel per axis, so that [1, 2] for "position" sets ":position.x" and
// ":position.y", the same channels that a key for a single axis would use. A string starting with
// # is always read as a colour and fills x to w.
void AnimatorReader::Expand(const std::string& name, const Value& value, Pose& pose) const {
    constexpr std::string_view kAxes = "xyzw";
    const std::string channel = WithPath(name);
    if (value.IsString() && value.AsString().starts_with('#')) {
        const Color color = FromValue<Color>(value);
        for (int i = 0; i < 4; ++i) pose[fmt::format("{}.{}", channel, kAxes[i])] = color[i];
    } else if (value.IsList()) {
        const Value::List& numbers = value.AsList();
        if (numbers.size() > kAxes.size()) throw ContentError(fmt::format("too many numbers for {}", name));
        for (size_t i = 0; i < numbers.size(); ++i) pose[fmt::format("{}.{}", channel, kAxes[i])] = numbers[i];
    } else if (channel.ends_with(":scale")) {
        // A single number scales both axes: 2 becomes [2, 2]. The second call gets a list, so the
        // recursion ends there.
        Expand(channel, Value::List{value, value}, pose);
    } else {
        pose[channel] = value;
    }
}

// Finds the channel or appends it. Indexes must stay stable, since tracks keep them and Animator
// uses them for its outputs. The first use settles whether a channel holds numbers.
int AnimatorReader::IndexOf(const std::string& channel, bool isNumber) {
    const int known = IndexNamed(_data.channels, channel);
    if (known < 0) {
        _data.channels.push_back({channel, isNumber});
        return static_cast<int>(_data.channels.size()) - 1;
    }
    if (_data.channels[known].isNumber != isNumber) throw ContentError("it is keyed with values of two types");
    return known;
}

}  // namespace

std::shared_ptr<AnimatorData> AnimatorData::Load(const std::string& name) {
    const std::string path = "animators/" + name + ".json";
    const Value file = Content::Get().ReadJson(path);
    return Within("file", path, [&] { return std::make_shared<AnimatorData>(Read(file)); });
}

AnimatorData AnimatorData::Read(const Value& file) { return AnimatorReader(file).Read(); }
