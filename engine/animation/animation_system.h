#pragma once

#include <vector>

#include "engine/scene/system.h"

class Animator;
class BoneFollower;
class SkeletonAnimation;

/// Runs the live animators, then the skeletons that they may pose, then the followers of the skeletons' bones.
class AnimationSystem : public Service<AnimationSystem> {
public:
    // A component drops out again by itself once it is no longer live.
    void Add(Animator& animator);
    void Add(SkeletonAnimation& skeleton);
    void Add(BoneFollower& follower);

private:
    void Animate() override;

    template <class T>
    static void Enlist(std::vector<Ref<T>>& list, T& component);
    template <class T>
    static void Run(std::vector<Ref<T>>& list);

    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<SkeletonAnimation>> _skeletons;
    std::vector<Ref<BoneFollower>> _followers;
};
