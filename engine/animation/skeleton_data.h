#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/math.h"

struct Sprite;

/// A cut-out figure and everything it can do, as read from content/skeletons (see docs/animation.md).
///
/// A pose of it is a row of numbers, one for each channel: those of the bones first, then the slots', then the limbs'.
struct SkeletonData {
    enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY, kBoneChannels };
    enum SlotChannel { kImage, kAlpha, kSlotChannels };
    enum LimbChannel { kWeight, kBend, kLimbChannels };

    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        int parent = kNone;
        Vec2 position{0.0f};
        float rotation = 0.0f;
        Vec2 scale{1.0f};
        /// Its rotation counts from the skeleton's and not from its parent's, as for anything that hangs.
        bool upright = false;
        /// Swings a second of the spring by which it trails its keys. With 0 it follows them exactly.
        float spring = 0.0f;
        /// The limb whose upper bone this is.
        int limb = kNone;
    };

    /// A place in the drawing order that shows one image on one bone.
    struct Slot {
        std::string name;
        int bone = 0;
        /// From the image to the bone.
        Affine placement;
        Color color = kWhite;
    };

    /// Two bones that bend so that a third lands on a target.
    struct Limb {
        std::string name;
        int upper = 0, lower = 0, end = 0, target = 0;
        /// The end bone takes the target's rotation, as a foot does.
        bool turnsEnd = false;
    };

    struct Skin {
        std::string name;
        /// What is drawn for each image that slots and keys name. May be nothing.
        std::vector<const Sprite*> sprites;
    };

    struct Animation : Clip {
        /// Seconds over which the pose before it melts into it.
        float mix = 0.0f;
        /// It ends away from the object or mirrored, and the game then moves the object to match. Nothing mixes out
        /// of it.
        bool displaces = false;
    };

    // These throw ContentError.
    static std::shared_ptr<SkeletonData> Load(const std::string& name);
    static SkeletonData Read(const Value& file);

    int BoneChannelIndex(int bone, int channel = 0) const { return bone * kBoneChannels + channel; }
    int SlotChannelIndex(int slot, int channel = 0) const {
        return BoneChannelIndex(static_cast<int>(bones.size())) + slot * kSlotChannels + channel;
    }
    int LimbChannelIndex(int limb, int channel = 0) const {
        return SlotChannelIndex(static_cast<int>(slots.size())) + limb * kLimbChannels + channel;
    }

    int FindBone(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    std::vector<Limb> limbs;
    /// The first is "default".
    std::vector<Skin> skins;
    /// An image channel holds a place in a skin's sprites, and so do the values of the switch tracks.
    std::vector<Animation> animations;
    /// Bones' channels count from the bones as they are defined, so theirs are 0, or 1 for a scale.
    std::vector<float> restPose;
    /// The first slot of each part after the first, in order, when the figure is drawn in several.
    std::vector<int> frontSlots;
};
