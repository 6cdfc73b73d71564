/*
 * Keeps the heroine's facing, the camera's target and her shadow in step with her movement. Stick
 * and velocity lead to FlipX(), which only requests a turning animation; the facing itself,
 * _flipX, changes in SetFlipX(). The camera follows her position, her body bone or a point shared
 * with a pushed object, depending on what moves her.
 */
#include "engine/animation/bone_follower.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/change_speed_collisor.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/puzzles/spirits/spirits_manager.h"

using enum StateAnimation;

namespace {

constexpr float kAtRest = 0.01f;
constexpr float kPushCameraSmoothTime = 0.4f;
constexpr float kShadowReach = 2.2f;
/// Her shadow has shrunk to nothing when her body is this high above the ground.
constexpr float kShadowFadeHeight = 2.0f;

}  // namespace

void PlayerController::FlipX(bool left) {
    if (_flipX == left) return;
    // _flipX keeps its old value while a turn plays, so without this test each call would request
    // the turn again.
    if (Shows({FLIP_TO_RIGHT, FLIP_TO_LEFT, FLIP_TO_RIGHT_JOGGING, FLIP_TO_LEFT_JOGGING, JOGGING_END})) return;
    if (Shows({CROUCHED, CROUCHED_WALK})) {
        Request(left ? CROUCHED_TURN_TO_LEFT : CROUCHED_TURN_TO_RIGHT);
    } else {
        Request(left ? FLIP_TO_LEFT : FLIP_TO_RIGHT);
    }
}

void PlayerController::SetFlipX(bool left, bool flipSkeleton) {
    _flipX = left;
    if (!flipSkeleton) return;
    animator->SetFlipX(left);
    spiritManager->SetFlipX(left);
}

void PlayerController::CheckFlipWithRBVelocity(float velocityX) {
    if (LevelEditor::instance->GetBlockPlayer() || Shows({FLIP_TO_RIGHT_JOGGING, FLIP_TO_LEFT_JOGGING})) return;

    // Speed and stick must agree: moving at -2 with the stick at +1 gives neither side, so a push
    // from outside does not turn her.
    const bool left = velocityX < -kAtRest && _moveAxis.x < -kAtRest;
    const bool right = velocityX > kAtRest && _moveAxis.x > kAtRest;
    if (!left && !right) return;
    if (currentChangeSpeed && currentChangeSpeed->IsScared()) {
        // Scared, she turns at once, with no turning animation.
        SetFlipX(left, true);
    } else {
        FlipX(left);
    }
}

void PlayerController::CheckFlip() {
    if (std::abs(_moveAxis.x) > kAtRest) FlipX(_moveAxis.x < 0.0f);
    if (useVessa) return;
    spriteRenderer->SetFlipX(_flipX);
    spiritManager->SetFlipX(_flipX);
}

Vec2 PlayerController::bodyPosition() const {
    return _finishingUpingEdge ? __finalPosition : bodyBoneFollower->Position();
}

void PlayerController::SetCamTarget() {
    // In these moves the animation carries her body away from her object's position, so the camera
    // has to follow the bone.
    const bool carriedByAnimation =
        _finishingUpingEdge || goingUpLedge || _finishingUpOrDownLadder || goingDownLadder || Shows({LADDER_UP_OUT});
    if (carriedByAnimation) {
        _camTarget = bodyPosition();
    } else if (onPullPush) {
        // Halfway between the two: with her at x 2 and the object at x 4, the target is x 3.
        const Vec2 target = pullObject ? (Position() + pullObject->Position()) * 0.5f : bodyPosition();
        _camTarget = SmoothDamp(_camTarget, target, _refVelocityCamTarget, kPushCameraSmoothTime, Time::Delta());
    } else {
        _camTarget = Position();
    }
    SetCamTarget(_camTarget);
}

void PlayerController::SetCamTarget(Vec2 position) { targetCam->SetPosition(position); }

void PlayerController::SetShadow() {
    if (onLadder) return;
    const RaycastHit hit = Physics::Raycast(bodyBoneFollower->Position(), kDown, kShadowReach, whatIsGround);
    // The shadow shrinks with height: ground 1.0 below the bone gives half size, and no ground
    // within reach gives zero.
    shadowPosition->SetLocalScale3(hit ? Lerp(shadowSize, Vec3(0.0f), hit.distance / kShadowFadeHeight) : Vec3(0.0f));
    // On level ground the angle between normal and right is 90, which leaves a rotation of 0.
    if (hit)
        shadowPosition->SetPositionAndRotation(hit.point + kUp * 0.005f, Angle(hit.normal, Object().Right()) - 90.0f);
}
