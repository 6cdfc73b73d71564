#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

class MeshRenderer;

/// What one track of a skeleton is playing.
struct TrackEntry {
    /// Empty, and 0, while the track plays nothing.
    std::string_view Name() const { return animation ? std::string_view(animation->name) : std::string_view(); }
    float Duration() const { return animation ? animation->duration : 0.0f; }
    /// It has played through at least once.
    bool IsComplete() const { return trackTime >= Duration(); }

    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
    /// Seconds played. It goes on rising after the end, and may be set in order to scrub.
    float trackTime = 0.0f;
    float timeScale = 1.0f;
};

/// Plays the animations of a file in content/skeletons (see docs/animation.md) and fills mesh renderers with the
/// figure. Animations are referred to by name; a component that holds such names checks them with RequireAnimation.
class SkeletonAnimation : public Component {
public:
    static constexpr int kTrackCount = 3;

    /// A pose that an Animator lays over the tracks.
    struct Overlay {
        const SkeletonData::Animation* animation = nullptr;
        float fraction = 0.0f;
        /// Its share among the overlays of the same layer.
        float weight = 1.0f;
        int layer = 0;
    };

    static void Describe(Schema<SkeletonAnimation>& schema);

    /// Replaces what the track plays, and mixes into it. Higher tracks override the channels that they key.
    /// An unknown name is a logged error and changes nothing.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry& Track(int track = 0) { return _tracks.at(track); }
    /// Throws ContentError if there is none of that name.
    const SkeletonData::Animation& RequireAnimation(std::string_view name) const;
    const SkeletonData& Data() const { return *skeleton; }

    /// An unknown name is a logged error and changes nothing.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return skin; }

    /// If the pose now shown displaces the figure, it stays for the rest of this frame whatever is played: the
    /// caller is going to move or mirror the object in the next.
    void HoldDisplacedPose();

    /// From the bone to this object, as last posed.
    const Affine& BoneMatrix(int bone) const { return _figure->BoneMatrix(bone); }

    void ClearOverlays() { _overlays.clear(); }
    void AddOverlay(const Overlay& overlay) { _overlays.push_back(overlay); }

    float timeScale = 1.0f;

private:
    friend class AnimationSystem;

    void OnLoaded() override;
    void OnEnable() override;

    void Animate();
    void Pose(float deltaTime);
    void ApplyOverlays();
    void FillMeshes();

    Asset<SkeletonData> skeleton;
    /// What track 0 starts with, looping if the file says so.
    std::string animation;
    std::string skin = "default";
    /// One renderer, or two that split the figure at its "front" slot. With none, the one on this object.
    std::vector<Ref<MeshRenderer>> parts;

    std::optional<Skeleton> _figure;
    const SkeletonData::Skin* _skin = nullptr;
    std::array<TrackEntry, kTrackCount> _tracks;
    std::vector<Overlay> _overlays;
    std::optional<uint64_t> _heldFrame;
    bool _showsDisplaced = false;
    bool _listed = false;
};
