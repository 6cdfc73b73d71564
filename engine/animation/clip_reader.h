#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace animation {

/// Values by the full names of their channels.
using Pose = std::map<std::string, Value>;

/// What a kind of file can animate. The operations throw ContentError for a name that means nothing.
class ChannelSet {
public:
    virtual ~ChannelSet() = default;

    /// Writes one member of a pose, which may be shorthand for several channels, into `pose`.
    virtual void Expand(const std::string& name, const Value& value, Pose& pose) const = 0;
    virtual int IndexOf(const std::string& channel, bool isNumber) = 0;
    /// What a key that leaves the channel out gives it. With nothing, the curve passes that key by.
    virtual std::optional<Value> Rest(const std::string& channel) const = 0;
};

/// Turns the poses, keys, tracks and waves that skeletons and animators share (docs/animation.md) into clips.
class ClipReader {
public:
    static constexpr std::array<std::string_view, 8> kMembers{"duration", "loop",  "pose",    "keys",
                                                              "tracks",   "waves", "reverse", "ease"};

    /// Takes "poses" and "pairs" from `file`.
    ClipReader(const Value& file, ChannelSet& channels);

    /// `source` with whatever it "extends" among `siblings` merged in.
    static Value Extended(const Value& source, const Value& siblings, int depth = 0);

    Clip Read(std::string name, const Value& source);

private:
    struct PoseKey {
        float time = 0.0f;
        Pose pose;
        KeyEase ease = KeyEase::Smooth;
    };

    struct ChannelKey {
        float time = 0.0f;
        Value value;
        KeyEase ease = KeyEase::Smooth;
    };

    using Channels = std::map<std::string, std::vector<ChannelKey>>;

    void AddPose(const Value& source, Pose& pose, int depth = 0) const;
    void AddNamedPose(std::string_view name, Pose& pose, int depth) const;
    std::string OtherSide(const std::string& channel) const;

    /// With a `channel`, the keys hold that channel's values and not poses.
    std::vector<PoseKey> ReadKeys(const Value& list, const Clip& clip, KeyEase ease, const std::string* channel) const;
    void Distribute(const std::vector<PoseKey>& keys, const Pose& base, Channels& channels) const;
    void AddTrack(const std::string& channel, const std::vector<ChannelKey>& keys, Clip& clip);
    void AddWave(const std::string& name, const Value& source, Clip& clip);

    Value _poses;
    Value _pairs;
    ChannelSet& _channels;
};

}  // namespace animation
