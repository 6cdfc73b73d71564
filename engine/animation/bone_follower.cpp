/*
 * Puts an object where a skeleton's bone is, using a bone index looked up on loading, and turns it
 * with the bone if asked.
 */
#include "engine/animation/bone_follower.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/content_reading.h"
#include "engine/animation/skeleton_animation.h"

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Describe(Schema<BoneFollower>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("skeleton", &BoneFollower::skeleton).Required();
    schema.Field("bone", &BoneFollower::bone).Required();
    schema.Field("followRotation", &BoneFollower::followRotation);
}

void BoneFollower::OnLoaded() {
    // Without a skeleton the index stays 0, and Animate returns before using it.
    if (skeleton) _bone = animation::RequireNamed(skeleton->Data().bones, "bone", bone);
}

void BoneFollower::OnEnable() {
    AnimationSystem::Get().Add(*this);
    // Puts the object on the bone at once rather than leaving it in its old place until a later
    // call.
    Animate();
}

void BoneFollower::Animate() {
    if (!skeleton) return;
    const Affine place = skeleton->Object().ToWorld() * skeleton->BoneMatrix(_bone);
    if (followRotation) {
        // By the bone's up, so that a mirrored figure does not turn its followers upside down.
        Object().SetPositionAndRotation(place.origin, SignedAngle(kUp, place.y));
    } else {
        Object().SetPosition(place.origin);
    }
}
