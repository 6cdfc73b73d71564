// Two small components through which a scene's events reach an animation.

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"

// Lets a scene event drive an animation by name. Each component holds one required reference and
// registers its methods as named operations through Describe, so an event's string goes straight
// to the skeleton or the animator. Neither keeps state of its own, and neither checks its
// reference before using it.
class ChangeSkeletonAnimation : public Component {
public:
    static void Describe(Schema<ChangeSkeletonAnimation>& schema) {
        schema.Field("skeletonAnimation", &ChangeSkeletonAnimation::skeletonAnimation).Required();
        schema.Operation("ChangeAnimationLoop", &ChangeSkeletonAnimation::ChangeAnimationLoop);
    }

    // The index 0 and the looping are fixed here, so an event supplies the name alone.
    void ChangeAnimationLoop(std::string_view name) { skeletonAnimation->SetAnimation(0, name, /*loop=*/true); }

private:
    Ref<SkeletonAnimation> skeletonAnimation;
};

REGISTER_COMPONENT(ChangeSkeletonAnimation);

class SetAnimStateTrigger : public Component {
public:
    static void Describe(Schema<SetAnimStateTrigger>& schema) {
        schema.Field("animator", &SetAnimStateTrigger::animator).Required();
        schema.Operation("SetTrigger", &SetAnimStateTrigger::SetTrigger);
        schema.Operation("ResetTrigger", &SetAnimStateTrigger::ResetTrigger);
    }

    void SetTrigger(std::string_view name) { animator->SetTrigger(name); }
    void ResetTrigger(std::string_view name) { animator->ResetTrigger(name); }

private:
    Ref<Animator> animator;
};

REGISTER_COMPONENT(SetAnimStateTrigger);
