/*
 * Keeps the enlisted animated components in lists and runs those lists in a fixed order. Add
 * enlists a component once, guarded by a flag on the component itself; Run then visits the list,
 * drops what is gone or no longer live and animates the rest. Apart from that, a registered
 * content check loads the skeleton and animator files.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_follower.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/files.h"

REGISTER_SYSTEM(AnimationSystem, SystemOrder::Animation);

namespace {

template <class Data>
void CheckFolder(const std::string& folder) {
    for (const std::string& name : ListFiles(Content::Get().Folder() + "/" + folder, ".json")) {
        try {
            Asset<Data>::Load(name);
        } catch (const ContentError& error) {
            // A ContentError ends only its own file, so one check can report several broken ones.
            Log::Error("{}", error.what());
        }
    }
}

void CheckAnimationFiles() {
    CheckFolder<SkeletonData>("skeletons");
    CheckFolder<AnimatorData>("animators");
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckAnimationFiles);

template <class T>
void AnimationSystem::Enlist(std::vector<Ref<T>>& list, T& component) {
    if (!std::exchange(component._listed, true)) list.emplace_back(&component);
}

template <class T>
void AnimationSystem::Run(std::vector<Ref<T>>& list) {
    // The list may grow on the way, since a clip can switch on other animated objects.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        T* component = list[i].Get();
        if (!component) continue;
        // Clearing the flag on the way out lets a later Add enlist the component again.
        component->_listed = component->IsLive();
        if (!component->_listed) continue;
        // kept never passes i, so no unvisited entry is overwritten: of [A, dead, C], C moves to
        // slot 1 and two entries remain.
        list[kept++] = list[i];
        component->Guarded([component] { component->Animate(); });
    }
    list.resize(kept);
}

void AnimationSystem::Add(Animator& animator) { Enlist(_animators, animator); }

void AnimationSystem::Add(SkeletonAnimation& skeleton) { Enlist(_skeletons, skeleton); }

void AnimationSystem::Add(BoneFollower& follower) { Enlist(_followers, follower); }

void AnimationSystem::Animate() {
    Run(_animators);
    Run(_skeletons);
    Run(_followers);
}
