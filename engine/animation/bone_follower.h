#pragma once

#include <string>

#include "engine/scene/component.h"

class SkeletonAnimation;

/// Keeps its object on a bone of a skeleton. It moves after the skeleton is posed and before LateUpdate.
class BoneFollower : public Component {
public:
    static void Describe(Schema<BoneFollower>& schema);

private:
    friend class AnimationSystem;

    void OnLoaded() override;
    void OnEnable() override;
    void Animate();

    Ref<SkeletonAnimation> skeleton;
    std::string bone;
    bool followRotation = false;

    int _bone = 0;
    bool _listed = false;
};
