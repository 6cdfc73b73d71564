#pragma once

#include <vector>

#include "engine/animation/skeleton_data.h"

struct Mesh;

/// One figure in one pose. Each frame: Reset, Apply any number of animations, then Solve.
class Skeleton {
public:
    /// `data` must outlive it.
    explicit Skeleton(const SkeletonData& data);

    void Reset();
    /// Gives the channels that `clip` keys their values at `time`.
    void Apply(const Clip& clip, float time);
    /// The same for clips that share a layer by weight. Their blend takes effect at EndLayer.
    void Add(const Clip& clip, float time, float weight);
    void EndLayer();
    /// Melts the pose last solved into those to come.
    void StartMix(float seconds);
    /// Places the bones, letting mixes and springs run on by `deltaTime`.
    void Solve(float deltaTime);

    /// From the bone to the skeleton's object.
    const Affine& BoneMatrix(int bone) const { return _bones[bone].matrix; }
    /// Replaces `mesh` with the slots from `firstSlot` up to `endSlot`.
    void BuildMesh(const SkeletonData::Skin& skin, int firstSlot, int endSlot, Mesh& mesh) const;

private:
    struct BoneState {
        Affine matrix;
        /// The sum of the rotations from the root down, whatever is mirrored on the way.
        float angle = 0.0f;
        /// Lengthens the bone and its images without scaling its children.
        Affine stretch;
        float springAngle = 0.0f;
        float springSpeed = 0.0f;
    };

    void Mix(float deltaTime);
    void PlaceBone(int index, float deltaTime);
    void Reach(int limbIndex);
    float Swing(BoneState& state, float frequency, float angle, float deltaTime) const;

    Vec2 LocalPosition(int bone) const;
    const BoneState& ParentOf(int bone) const;

    const SkeletonData* _data;
    std::vector<float> _pose;
    std::vector<float> _layerChange;
    std::vector<float> _solvedPose;
    std::vector<float> _mixFrom;
    float _mixTime = 0.0f;
    float _mixDuration = 0.0f;
    std::vector<float> _rotations;
    std::vector<BoneState> _bones;
    bool _everSolved = false;
};
