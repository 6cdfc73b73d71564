#pragma once

#include "engine/animation/skeleton_animation.h"

/// Switches a speaker's skeleton between standing and talking.
class SetDialogueAnimation : public Component {
public:
    static void Describe(Schema<SetDialogueAnimation>& schema);

    /// 0 is idle, and anything else is talk.
    void SetAnimation(int state);

private:
    void OnLoaded() override;

    Ref<SkeletonAnimation> skeletonAnimation;
    std::string idle;
    std::string talk;
};
