/*
 * Turns the written form of a clip into number and switch tracks. Read gathers values by channel
 * name in layers: the base pose first, then the keys, then the tracks, each replacing what an
 * earlier layer gave the same channel. Only then are loops closed, keys reversed and tracks built,
 * and waves are added last, on top of those tracks. Extended is a separate step that merges a
 * source with its ancestors and yields a value of the same form. The ChannelSet decides what names
 * mean and which index a channel gets.
 */
#include "engine/animation/clip_reader.h"

#include <algorithm>

#include "engine/animation/content_reading.h"

namespace animation {
namespace {

// Bounds the recursion through "extends" and through poses naming poses, so that a circle ends in
// an error and not in endless recursion.
constexpr int kDeepestNesting = 16;

std::optional<KeyEase> EaseNamed(const Value& value) {
    if (!value.IsString()) return std::nullopt;
    if (value.AsString() == "smooth") return KeyEase::Smooth;
    if (value.AsString() == "linear") return KeyEase::Linear;
    if (value.AsString() == "step") return KeyEase::Step;
    return std::nullopt;
}

KeyEase DefaultEase(const Value& value) {
    if (value.IsNull()) return KeyEase::Smooth;
    if (const auto ease = EaseNamed(value)) return *ease;
    throw ContentError(fmt::format("unknown ease {}", value.Dump()));
}

// A list of two or more that starts with a number is a time and its contents. A track key written
// [1, 2] is therefore the value 2 at time 1, never a pair of values.
bool IsTimed(const Value& key) { return key.IsList() && key.AsList().size() >= 2 && key.AsList()[0].IsNumber(); }

// A loop leaves room for the way back to the first key: four keys over 1 second fall at 0, 0.25,
// 0.5 and 0.75. Without a loop the last falls on the end, at 0, 1/3, 2/3 and 1. A lone key is at
// 0.
float EvenTime(size_t index, size_t count, const Clip& clip) {
    const size_t steps = clip.loop ? count : count - 1;
    return steps == 0 ? 0.0f : clip.duration * (static_cast<float>(index) / static_cast<float>(steps));
}

void Retime(Value& keys, float factor) {
    if (keys.IsNull()) return;
    for (Value& key : keys.EditList()) {
        // Untimed keys need no scaling, since EvenTime spreads them over the new duration later.
        if (IsTimed(key)) key.EditList()[0] = key.AsList()[0].AsFloat() * factor;
    }
}

// Going from 2 seconds to 3 moves a key at 1 to 1.5. Waves are left out because AddWave counts
// their cycles per clip.
void Stretch(Value& clip, float duration) {
    const float factor = duration / NumberOr(clip["duration"], 1.0f);
    if (clip.Find("keys")) Retime(clip.Edit("keys"), factor);
    if (clip.Find("events")) Retime(clip.Edit("events"), factor);
    if (!clip.Find("tracks")) return;
    for (auto& [name, keys] : clip.Edit("tracks").EditObject()) Retime(keys, factor);
}

template <class Key>
void Reverse(std::vector<Key>& keys, float duration) {
    std::reverse(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].time = duration - keys[i].time;
        // An ease belongs to the key that starts a stretch, and reversing makes the other end the
        // start. With A linear, B step and then C, the order becomes C, B, A, where C takes step
        // from B and B takes linear from A. Going upwards reads each ease before it is
        // overwritten.
        if (i + 1 < keys.size()) keys[i].ease = keys[i + 1].ease;
    }
}

}  // namespace

ClipReader::ClipReader(const Value& file, ChannelSet& channels)
    : _poses(file["poses"]), _pairs(file["pairs"]), _channels(channels) {}

Value ClipReader::Extended(const Value& source, const Value& siblings, int depth) {
    const Value* parentName = source.Find("extends");
    if (!parentName) return source;
    const Value* parent = siblings.Find(parentName->AsString());
    if (!parent) throw ContentError(fmt::format("extends the unknown {}", parentName->Dump()));
    if (depth > kDeepestNesting) throw ContentError("extends itself");

    Value merged = Extended(*parent, siblings, depth + 1);
    // Where a state leads and what it calls are its own affair.
    for (const char* member : {"to", "next", "events"}) merged.Erase(member);
    // Has to come before the source's own members are merged: the inherited keys are scaled, while
    // its own are already timed for the new duration.
    if (const Value* duration = source.Find("duration")) Stretch(merged, duration->AsFloat());
    for (const auto& [name, value] : source.AsObject()) {
        if (name == "tracks" || name == "waves") {
            // Tracks and waves merge channel by channel, so one can be replaced and the rest
            // inherited. Other members, "keys" among them, are replaced whole.
            for (const auto& [channel, track] : value.AsObject()) merged.Edit(name).Edit(channel) = track;
        } else if (name == "pose" && merged.Find(name)) {
            // The inherited pose goes first, as later parts of a list are applied over earlier
            // ones.
            merged.Edit(name) = Value::List{merged[name], value};
        } else if (name != "extends") {
            merged.Edit(name) = value;
        }
    }
    return merged;
}

Clip ClipReader::Read(std::string name, const Value& source) {
    Clip clip{
        .name = std::move(name), .duration = NumberOr(source["duration"], 1.0f), .loop = FlagOr(source["loop"], false)};
    // Written as a negation so that a NaN is refused as well.
    if (!(clip.duration > 0.0f)) throw ContentError("the duration must be above 0");
    const KeyEase ease = DefaultEase(source["ease"]);

    Pose base;
    if (const Value* pose = source.Find("pose")) AddPose(*pose, base);
    Channels channels;
    // A channel that only the pose mentions becomes a track with one key at time 0.
    for (const auto& [channel, value] : base) channels[channel] = {{.value = value}};
    Distribute(ReadKeys(source["keys"], clip, ease, nullptr), base, channels);
    for (const auto& [channel, keys] : MembersOf(source["tracks"])) {
        Distribute(ReadKeys(keys, clip, ease, &channel), base, channels);
    }

    for (auto& [channel, keys] : channels) {
        const bool open = keys.size() > 1 && keys.back().time < clip.duration;
        // Closes the loop with the first value at the end: keys at 0 and 0.5 in a clip of 1 second
        // gain one at 1. Reverse and Smooth both come later and work on the closed curve. A single
        // key is constant and needs no closing.
        if (clip.loop && open) keys.push_back({clip.duration, keys.front().value});
        if (FlagOr(source["reverse"], false)) Reverse(keys, clip.duration);
        Within("channel", channel, [&] { AddTrack(channel, keys, clip); });
    }
    for (const auto& [channel, wave] : MembersOf(source["waves"])) AddWave(channel, wave, clip);
    return clip;
}

// A pose is a name, a list of poses laid over one another, or an object of members. Each level
// down adds to `depth`, through names as well as lists.
void ClipReader::AddPose(const Value& source, Pose& pose, int depth) const {
    if (depth > kDeepestNesting) throw ContentError("a pose is made from itself");
    if (source.IsString()) return AddNamedPose(source.AsString(), pose, depth + 1);
    if (source.IsList()) {
        for (const Value& part : source.AsList()) AddPose(part, pose, depth + 1);
        return;
    }
    for (const auto& [name, value] : source.AsObject()) _channels.Expand(name, value, pose);
}

void ClipReader::AddNamedPose(std::string_view name, Pose& pose, int depth) const {
    const bool swapSides = name.starts_with('~');
    if (swapSides) name.remove_prefix(1);
    const Value* source = _poses.Find(name);
    if (!source) throw ContentError(fmt::format("unknown pose \"{}\"", name));

    // Collected apart from `pose`, so that the swap touches only this pose's channels and not
    // those already there.
    Pose named;
    AddPose(*source, named, depth);
    for (const auto& [channel, value] : named) {
        // Only numbers change sides; any other value stays on its own channel.
        pose[swapSides && value.IsNumber() ? OtherSide(channel) : channel] = value;
    }
}

// With "armL" paired to "armR", "armL.angle" becomes "armR.angle", and the reverse. A channel
// whose owner is in no pair is returned as it is.
std::string ClipReader::OtherSide(const std::string& channel) const {
    const std::string owner = channel.substr(0, channel.find_first_of(".:"));
    for (const auto& [one, other] : MembersOf(_pairs)) {
        if (owner == one) return other.AsString() + channel.substr(owner.size());
        if (owner == other.AsString()) return one + channel.substr(owner.size());
    }
    return channel;
}

std::vector<ClipReader::PoseKey> ClipReader::ReadKeys(const Value& list, const Clip& clip, KeyEase ease,
                                                      const std::string* channel) const {
    constexpr float kRounding = 1e-4f;
    std::vector<PoseKey> keys;
    const Value::List& items = ItemsOf(list);
    for (const Value& item : items) {
        // The place in the whole list sets an untimed key's time, with timed keys counted too. The
        // second of three in a 1 second clip without a loop gets 0.5, and is refused if the first
        // was timed at 0.9.
        PoseKey key{.time = EvenTime(keys.size(), items.size(), clip), .ease = ease};
        Value::List contents{item};
        if (IsTimed(item)) {
            key.time = item.AsList()[0].AsFloat();
            contents.assign(item.AsList().begin() + 1, item.AsList().end());
        }
        // Equal times are allowed, which makes a sudden jump possible. The first key is held
        // against 0, so a negative time is refused. The small margin lets through a last key that
        // scaling has rounded just past the end.
        if (key.time < (keys.empty() ? 0.0f : keys.back().time) || key.time > clip.duration + kRounding) {
            throw ContentError(fmt::format("the key at {} is out of order or past the end", key.time));
        }
        for (const Value& content : contents) {
            // Tried before anything else, so "smooth", "linear" and "step" standing directly in a
            // key are eases even if a pose has that name.
            if (const auto ownEase = EaseNamed(content)) {
                key.ease = *ownEase;
            } else if (channel) {
                _channels.Expand(*channel, content, key.pose);
            } else {
                AddPose(content, key.pose);
            }
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

void ClipReader::Distribute(const std::vector<PoseKey>& keys, const Pose& base, Channels& channels) const {
    Pose named;
    // Only the names matter here. Each comes from at least one key, so no track below ends up
    // empty, which AddTrack relies on when it looks at the first key.
    for (const PoseKey& key : keys) named.insert(key.pose.begin(), key.pose.end());
    for (const auto& [channel, unused] : named) {
        const std::optional<Value> fallback = base.contains(channel) ? base.at(channel) : _channels.Rest(channel);
        std::vector<ChannelKey>& track = channels[channel];
        // Drops what the base pose or an earlier pass put there; the base value lives on as the
        // fallback.
        track.clear();
        for (const PoseKey& key : keys) {
            const std::optional<Value> value = key.pose.contains(channel) ? key.pose.at(channel) : fallback;
            if (value) track.push_back({key.time, *value, key.ease});
        }
    }
}

void ClipReader::AddTrack(const std::string& channel, const std::vector<ChannelKey>& keys, Clip& clip) {
    // The first key settles the kind of the whole track.
    const bool isNumber = keys.front().value.IsNumber();
    const int index = _channels.IndexOf(channel, isNumber);
    if (isNumber) {
        NumberTrack& track = clip.numbers.emplace_back(NumberTrack{.channel = index});
        for (const ChannelKey& key : keys) track.keys.push_back({key.time, key.value.AsFloat(), key.ease});
        track.Smooth(clip.loop);
    } else {
        SwitchTrack& track = clip.switches.emplace_back(SwitchTrack{.channel = index});
        // The ease is dropped, as a switch holds its value until the next key.
        for (const ChannelKey& key : keys) track.keys.push_back({key.time, key.value});
    }
}

void ClipReader::AddWave(const std::string& name, const Value& source, Clip& clip) {
    const Value::List numbers = source.IsList() ? source.AsList() : Value::List{source};
    if (numbers.empty() || numbers.size() > 3) throw ContentError("a wave is [amplitude, cycles, delay]");
    // Cycles are counted per clip: 2 cycles in a clip of 4 seconds give a frequency of 0.5. A
    // whole number of cycles therefore meets itself when the clip loops.
    const NumberTrack::Wave wave{.amplitude = numbers[0].AsFloat(),
                                 .frequency = (numbers.size() > 1 ? numbers[1].AsFloat() : 1.0f) / clip.duration,
                                 .delay = numbers.size() > 2 ? numbers[2].AsFloat() : 0.0f};
    Pose waved;
    // The 0 is a dummy; expanding it only tells which channels the name covers.
    _channels.Expand(name, 0.0f, waved);
    for (const auto& [channel, unused] : waved) {
        const int index = _channels.IndexOf(channel, true);
        auto track = std::find_if(clip.numbers.begin(), clip.numbers.end(),
                                  [index](const NumberTrack& candidate) { return candidate.channel == index; });
        // A channel without keys gets a track of waves alone, which sways about the rest value
        // given to Sample.
        if (track == clip.numbers.end()) track = clip.numbers.insert(track, {.channel = index});
        track->waves.push_back(wave);
    }
}

}  // namespace animation
