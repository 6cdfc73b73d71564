/*
 * Turns a skeleton file into SkeletonData, resolving names to indexes and refusing bad references
 * with ContentError. Bones, slots and limbs are read in that order, which is also the order of
 * their channels in restPose and lets slots and limbs look up bones already read. Animations
 * follow: the ClipReader is given the SkeletonReader as its set of channels, and switch keys may
 * name further images. Skins close the reading, with a place for each image gathered on the way. A
 * reader serves for one Read, which moves its data out.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <array>

#include "engine/animation/clip_reader.h"
#include "engine/animation/content_reading.h"
#include "engine/assets/sprite.h"
#include "engine/scene/content.h"

using namespace animation;

namespace {

// Locate takes a name's place here as its channel, so the order must match the BoneChannel enum.
constexpr std::array<std::string_view, SkeletonData::kBoneChannels> kBoneChannelNames{"x", "y", "rotation", "scaleX",
                                                                                      "scaleY"};
constexpr float kDefaultMix = 0.1f;

// Collects the skeleton while it reads, and answers for its channels while clips are read. Bones,
// slots and limbs must be complete by then, since one more bone would shift the channel indexes of
// the slots and limbs.
class SkeletonReader : public ChannelSet {
public:
    explicit SkeletonReader(const Value& file) : _file(file) {}

    SkeletonData Read();

    void Expand(const std::string& name, const Value& value, Pose& pose) const override;
    int IndexOf(const std::string& channel, bool isNumber) override;
    std::optional<Value> Rest(const std::string& channel) const override;

private:
    void ReadBone(const std::string& name, const Value& source);
    void ReadSlot(const std::string& name, const Value& source);
    void ReadLimb(const std::string& name, const Value& source);
    void ReadAnimation(ClipReader& reader, const std::string& name, const Value& source);
    void ReadSkin(const std::string& name, const Value& replacements);

    int Locate(std::string_view channel) const;
    int ImageIndex(const std::string& name);
    const Sprite* SpriteFor(const std::string& image) const;

    const Value& _file;
    SkeletonData _data;
    // Names in the order first met, once each. Image channels and the sprites of a skin both use
    // these places, so new names must go at the end.
    std::vector<std::string> _images{""};
};

SkeletonData SkeletonReader::Read() {
    AllowOnly(_file, {"art", "mix", "bones", "slots", "front", "limbs", "skins", "pairs", "poses", "animations"});
    for (const auto& [name, source] : _file["bones"].AsObject()) Within("bone", name, [&] { ReadBone(name, source); });
    for (const auto& [name, source] : MembersOf(_file["slots"])) Within("slot", name, [&] { ReadSlot(name, source); });
    for (const auto& [name, source] : MembersOf(_file["limbs"])) Within("limb", name, [&] { ReadLimb(name, source); });
    if (const Value* front = _file.Find("front")) {
        const Value::List names = front->IsList() ? front->AsList() : Value::List{*front};
        for (const Value& name : names) {
            const int slot = RequireNamed(_data.slots, "slot", name.AsString());
            // FillMeshes cuts the slots at these places; a repeated one would leave a part empty,
            // and one further back would make parts overlap.
            if (!_data.frontSlots.empty() && slot <= _data.frontSlots.back())
                throw ContentError("front: the slots must go from back to front");
            _data.frontSlots.push_back(slot);
        }
    }

    ClipReader reader(_file, *this);
    for (const auto& [name, source] : MembersOf(_file["animations"])) {
        Within("animation", name, [&] { ReadAnimation(reader, name, source); });
    }
    // Skins come last, since only now are all the images known.
    ReadSkin("default", _file["skins"]["default"]);
    for (const auto& [name, source] : MembersOf(_file["skins"])) {
        if (name != "default") Within("skin", name, [&] { ReadSkin(name, source); });
    }
    return std::move(_data);
}

void SkeletonReader::ReadBone(const std::string& name, const Value& source) {
    AllowOnly(source, {"parent", "at", "rotation", "scale", "upright", "spring"});
    SkeletonData::Bone bone{.name = name,
                            .position = PointOr(source["at"], Vec2(0.0f)),
                            .rotation = NumberOr(source["rotation"], 0.0f),
                            .scale = PointOr(source["scale"], Vec2(1.0f)),
                            .upright = FlagOr(source["upright"], false),
                            .spring = NumberOr(source["spring"], 0.0f)};
    if (const Value* parent = source.Find("parent")) {
        // The bone itself isn't in the list yet, so neither it nor a later one is found. This
        // rules out cycles and lets Solve place parents first.
        bone.parent = RequireNamed(_data.bones, "earlier bone", parent->AsString());
    }
    _data.bones.push_back(std::move(bone));
    // Keys are offsets from the bone's own position and rotation and factors on its scale, hence
    // zeros and ones, in the order of BoneChannel.
    _data.restPose.insert(_data.restPose.end(), {0.0f, 0.0f, 0.0f, 1.0f, 1.0f});
}

void SkeletonReader::ReadSlot(const std::string& name, const Value& written) {
    // A bare string is short for the image alone: "hand": "fist" shows the image fist on the bone
    // hand.
    const Value source = written.IsString() ? Value(Value::Members{{"image", written}}) : written;
    AllowOnly(source, {"bone", "image", "at", "rotation", "scale", "shade", "alpha"});
    const std::string& bone = source.Find("bone") ? source["bone"].AsString() : name;
    const std::string& image = source.Find("image") ? source["image"].AsString() : name;
    _data.slots.push_back(
        {.name = name,
         .bone = RequireNamed(_data.bones, "bone", bone),
         .placement = Affine::From(PointOr(source["at"], Vec2(0.0f)), NumberOr(source["rotation"], 0.0f),
                                   PointOr(source["scale"], Vec2(1.0f))),
         .color = Color(Vec3(NumberOr(source["shade"], 1.0f)), 1.0f)});
    _data.restPose.insert(_data.restPose.end(),
                          {static_cast<float>(ImageIndex(image)), NumberOr(source["alpha"], 1.0f)});
}

void SkeletonReader::ReadLimb(const std::string& name, const Value& source) {
    AllowOnly(source, {"end", "target", "bend", "weight", "turnsEnd"});
    SkeletonData::Limb limb{.name = name,
                            .end = RequireNamed(_data.bones, "bone", source["end"].AsString()),
                            .target = RequireNamed(_data.bones, "bone", source["target"].AsString()),
                            .turnsEnd = FlagOr(source["turnsEnd"], false)};
    // The file names the end, and the bones above it make the limb: for a foot under a shin under
    // a thigh, lower is the shin and upper the thigh.
    limb.lower = _data.bones[limb.end].parent;
    limb.upper = limb.lower == SkeletonData::kNone ? SkeletonData::kNone : _data.bones[limb.lower].parent;
    if (limb.upper == SkeletonData::kNone) throw ContentError("the end needs two bones above it");
    // Bones are placed in index order, and Reach reads the target's matrix when it comes to the
    // upper bone.
    if (limb.target >= limb.upper) throw ContentError("the target must be listed before the limb's bones");
    // A child's position gives its parent's length: the end's is that of the lower bone, and the
    // lower's that of the upper.
    if (_data.bones[limb.end].position == Vec2(0.0f) || _data.bones[limb.lower].position == Vec2(0.0f)) {
        throw ContentError("one of its bones has no length");
    }
    _data.bones[limb.upper].limb = static_cast<int>(_data.limbs.size());
    _data.limbs.push_back(std::move(limb));
    _data.restPose.insert(_data.restPose.end(), {NumberOr(source["weight"], 1.0f), NumberOr(source["bend"], 1.0f)});
}

void SkeletonReader::ReadAnimation(ClipReader& reader, const std::string& name, const Value& written) {
    const Value source = ClipReader::Extended(written, _file["animations"]);
    AllowOnly(source, {"mix", "displaces"}, ClipReader::kMembers);
    SkeletonData::Animation animation{reader.Read(name, source)};
    animation.mix = NumberOr(source["mix"], NumberOr(_file["mix"], kDefaultMix));
    animation.displaces = FlagOr(source["displaces"], false);
    for (SwitchTrack& track : animation.switches) {
        // Keys arrive with image names, but Skeleton::Add wants numbers, so they become places in
        // _images. A name may be new here, which is why skins wait.
        for (SwitchTrack::Key& key : track.keys) key.value = ImageIndex(key.value.AsString());
    }
    _data.animations.push_back(std::move(animation));
}

void SkeletonReader::ReadSkin(const std::string& name, const Value& replacements) {
    for (const auto& [image, replacement] : MembersOf(replacements)) {
        if (std::find(_images.begin(), _images.end(), image) == _images.end()) {
            throw ContentError(fmt::format("nothing shows the image \"{}\"", image));
        }
    }
    SkeletonData::Skin& skin = _data.skins.emplace_back(SkeletonData::Skin{.name = name});
    for (const std::string& image : _images) {
        // An image keeps its place whichever skin is worn: with "sword" replaced by "axe", the
        // axe's sprite stands at the sword's index, and poses need no change.
        const Value* replacement = replacements.Find(image);
        skin.sprites.push_back(SpriteFor(replacement ? replacement->AsString() : image));
    }
}

// Breaks one entry of a pose into single channels. "arm": 0.5 sets arm.rotation, "arm": "fist"
// sets arm.image, "arm": [3, 4] sets arm.x and arm.y and leaves the rest unset, and "arm.scale"
// sets arm.scaleX and arm.scaleY.
void SkeletonReader::Expand(const std::string& name, const Value& value, Pose& pose) const {
    if (name.ends_with(".scale")) {
        const Vec2 scale = PointOr(value, Vec2(1.0f));
        pose[name + "X"] = scale.x;
        pose[name + "Y"] = scale.y;
    } else if (name.find('.') != std::string::npos) {
        pose[name] = value;
    } else if (value.IsString()) {
        pose[name + ".image"] = value;
    } else if (value.IsNumber()) {
        pose[name + ".rotation"] = value;
    } else {
        const Value::List& numbers = value.AsList();
        if (numbers.size() > kBoneChannelNames.size()) throw ContentError(fmt::format("too many numbers for {}", name));
        for (size_t i = 0; i < numbers.size(); ++i) pose[fmt::format("{}.{}", name, kBoneChannelNames[i])] = numbers[i];
    }
}

int SkeletonReader::IndexOf(const std::string& channel, bool isNumber) {
    // Image channels take names and the others numbers. This keeps images out of the number
    // tracks, where their indexes would be blended.
    if (isNumber == channel.ends_with(".image")) throw ContentError("the value is of the wrong type");
    return Locate(channel);
}

std::optional<Value> SkeletonReader::Rest(const std::string& channel) const {
    const float rest = _data.restPose[Locate(channel)];
    // An image goes back as its name, since clips hold names until ReadAnimation converts them.
    return channel.ends_with(".image") ? Value(_images[static_cast<size_t>(rest)]) : Value(rest);
}

// Splits at the first dot, which the channel must have, as the names from Expand do. The part
// decides where the owner is sought, so a bone and a slot may share a name. With 3 bones and 2
// slots, the alpha of slot 1 is 3 * 5 + 1 * 2 + 1 = 18.
int SkeletonReader::Locate(std::string_view channel) const {
    const std::string_view owner = channel.substr(0, channel.find('.'));
    const std::string_view part = channel.substr(owner.size() + 1);
    if (part == "image" || part == "alpha") {
        return _data.SlotChannelIndex(RequireNamed(_data.slots, "slot", owner),
                                      part == "image" ? SkeletonData::kImage : SkeletonData::kAlpha);
    }
    if (part == "weight" || part == "bend") {
        return _data.LimbChannelIndex(RequireNamed(_data.limbs, "limb", owner),
                                      part == "weight" ? SkeletonData::kWeight : SkeletonData::kBend);
    }
    const auto found = std::find(kBoneChannelNames.begin(), kBoneChannelNames.end(), part);
    if (found == kBoneChannelNames.end()) throw ContentError(fmt::format("unknown channel \"{}\"", channel));
    return _data.BoneChannelIndex(RequireNamed(_data.bones, "bone", owner),
                                  static_cast<int>(found - kBoneChannelNames.begin()));
}

int SkeletonReader::ImageIndex(const std::string& name) {
    auto found = std::find(_images.begin(), _images.end(), name);
    if (found == _images.end()) found = _images.insert(found, name);
    return static_cast<int>(found - _images.begin());
}

const Sprite* SkeletonReader::SpriteFor(const std::string& image) const {
    if (image.empty()) return nullptr;
    // A name with a slash is complete; others are put under the file's "art", which is thus read
    // just for them.
    if (image.find('/') != std::string::npos) return &Sprite::Named(image);
    return &Sprite::Named(fmt::format("{}/{}", _file["art"].AsString(), image));
}

template <class Item>
const Item* ItemNamed(const std::vector<Item>& items, std::string_view name) {
    // The pointer leads into the vector and holds while that is unchanged.
    const int index = IndexNamed(items, name);
    return index < 0 ? nullptr : &items[index];
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& name) {
    const std::string path = "skeletons/" + name + ".json";
    const Value file = Content::Get().ReadJson(path);
    return Within("file", path, [&] { return std::make_shared<SkeletonData>(Read(file)); });
}

SkeletonData SkeletonData::Read(const Value& file) { return SkeletonReader(file).Read(); }

int SkeletonData::FindBone(std::string_view name) const { return IndexNamed(bones, name); }

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const { return ItemNamed(skins, name); }

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return ItemNamed(animations, name);
}
