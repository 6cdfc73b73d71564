/*
 * Holds her body kinematic and her collider a trigger while she hangs, and lets go or climbs from
 * Update. If Enter finds ground under her she climbs at once and Update stays idle; otherwise
 * Update follows the ledge until ground, a lost ledge or the stick ends the hang. Exit undoes the
 * body changes and forgets the ledge.
 */
#include "game/heroine/states/ledge_state.h"

#include "game/heroine/player_controller.h"

void LedgeState::Enter() {
    PlayerController& player = *_controller;
    player.rb->SetVelocity(Vec2(0.0f));
    player.rb->SetKinematic(true);
    player.cc->SetTrigger(true);
    player.RestoreJump();
    player.ImpartVelocityToCurrentMoveSpeed(0.0f);

    player.UpdateGroundDetectionAndGravity(false);
    // The probe presses her to a slope, which would carry a kinematic body through it.
    player.rb->SetVelocity(Vec2(0.0f));
    _autoClimb = player.isGrounded;
    if (_autoClimb) player.ClimbLedge();
}

void LedgeState::Update() {
    PlayerController& player = *_controller;
    if (player.ledgeGrabBlocked || _autoClimb) return;

    player.UpdateGroundDetectionAndGravity(false);
    if (player.isGrounded || !player.FollowLedge() || player.IsInputMovingDown(-0.5f)) {
        player.DropFromLedge();
        return;
    }
    _time += Time::Delta();
    if (_time > _waitClimbInputTime && WantsToClimb()) player.ClimbLedge();
}

void LedgeState::Exit() {
    PlayerController& player = *_controller;
    player.rb->SetKinematic(false);
    player.cc->SetTrigger(false);
    player.onGrabongLedge = false;
    player.edgeCollider = nullptr;
}

bool LedgeState::WantsToClimb() const {
    const PlayerController& player = *_controller;
    const bool towardsLedge = player.offsetEdgePosition.x * player._moveAxis.x > 0.0f;
    // Pushing towards the ledge relaxes the upward threshold. With the edge offset positive, a
    // stick at (0.8, 0) climbs, while (-0.8, 0) does not.
    return player.IsInputMovingUp(0.25f) || (towardsLedge && player.IsInputMovingUp(-0.25f));
}
