/*
 * Moves a kinematic heroine along a ladder by translating her, and decides in each Update how she
 * may leave it. Climbing or leaning comes first, then one exit is tried in order: a sideways jump,
 * a step onto the floor, or running out of rungs. Leaving at the top takes two stages, with
 * _triggeredExit remembered until the grab block clears. Exit gives the body back to physics.
 */
#include "game/heroine/states/ladder_state.h"

#include "game/core/input/button_action.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/ground_move_state.h"

using enum StateAnimation;

namespace {

/// The sideways input that a jump or a step off the ladder needs.
constexpr float kLeaveInput = 0.3f;

/// What touches her head (up) or her feet (down).
RaycastHit Touching(const PlayerController& player, Vec2 direction) {
    return player.Raycast(direction * player.Bounds().Extents().y, direction, 0.01f, player.whatIsGround);
}

}  // namespace

void LadderState::ConfigInputTresholds(float threshold, float tilt) {
    horizontalThreshold = threshold;
    horizontalTiltValue = tilt;
}

void LadderState::Enter() {
    PlayerController& player = *_controller;
    player.rb->SetVelocity(Vec2(0.0f));
    player.rb->SetKinematic(true);
    player.RestoreJump();
    player.ImpartVelocityToCurrentMoveSpeed(0.0f);
    player.onLadder = true;
    _ladder = player.ladder;
    // Update uses _ladder without a check, so the state must end here when there is none.
    if (!_ladder) player.GoTo<GroundMoveState>();
}

void LadderState::Exit() {
    _controller->rb->SetKinematic(false);
    _controller->onLadder = false;
}

void LadderState::Update() {
    PlayerController& player = *_controller;
    if (player.ladderGrabBlocked) return;
    // Set once she starts off the top. The change of state waits for ladderGrabBlocked to clear,
    // and no climbing happens in between.
    if (_triggeredExit) {
        player.GoTo<GroundMoveState>();
        return;
    }

    if (player.Position().y <= _ladder->Position().y) player.goingDownLadder = false;
    const RaycastHit floor = Touching(player, kDown);
    // A floor under her feet stops the climb unless the ladder goes on through it or she is
    // heading up. The ceiling test mirrors this.
    const bool floorAllows = !floor || _ladder->canGoDown || player.IsInputMovingUp(0.0f);
    const bool ceilingAllows = !Touching(player, kUp) || _ladder->canGoUp || player.IsInputMovingDown(0.0f);
    if (!player.goingDownLadder && floorAllows && ceilingAllows) ClimbOrLean();

    const float sideways = std::abs(player._moveAxis.x);
    if (sideways >= kLeaveInput && player.jumpAction && player.jumpAction->currentState() == InputState::PRESSED) {
        player.JumpLadder();
    } else if (floor && sideways > kLeaveInput && HasReachedFloor(*floor.collider)) {
        player.StartExitLadderDown();
    } else {
        LeaveAtAnEnd();
    }
}

/// A floor that the ladder only passes through does not count while she is inside it.
bool LadderState::HasReachedFloor(const Collider& floor) const {
    const PlayerController& player = *_controller;
    // The point lies 0.05 above her lowest edge. A floor that contains it is one she is passing
    // through, not one she stands on.
    const Vec2 knee{player.Position().x, player.Bounds().min.y + 0.05f};
    return !floor.Contains(knee) && player.IsInputMovingDown(0.0f);
}

void LadderState::ClimbOrLean() {
    PlayerController& player = *_controller;
    // With the default thresholds a sideways input of 0.5 climbs and 0.9 leans; the narrow band
    // between 0.78 and 0.79 does neither.
    if (std::abs(player._moveAxis.x) < horizontalThreshold) {
        const Vec2 extents = player.Bounds().Extents();
        const bool feetOnRungs = static_cast<bool>(
            player.Raycast(kDown * 0.5f * extents.y, player.GetForwardVector(), extents.x + 0.05f, player.grabLayer));
        const float speed = player.playerSpeedUpingLadder * (feetOnRungs ? 1.0f : 0.99f);
        player.Object().Translate(kUp * speed * Time::Delta() * player._moveAxis.y);

        // Read before the request, which may change what she shows.
        const bool firstFrame = !player.Shows({CLIMBING_LADDER_UP});
        player.Request(CLIMBING_LADDER_UP);
        player.PinLadderAnimation(*_ladder, firstFrame);
    } else if (player.IsInputMovingRight(horizontalTiltValue) || player.IsInputMovingLeft(-horizontalTiltValue)) {
        // "Right" is the way that she faces, since the skeleton is mirrored with her.
        player.Request(player._moveAxis.x * player.GetForwardVector().x > 0.0f ? LADDER_TILT_RIGHT : LADDER_TILT_LEFT);
    }
}

void LadderState::LeaveAtAnEnd() {
    PlayerController& player = *_controller;
    const Vec2 overHead = kUp * (player.Bounds().Extents().y + 0.1f);
    // The ray starts 0.1 above her head and runs 0.2 forward. A hit means that there are more
    // rungs, so she stays on.
    if (player.Raycast(overHead, player.GetForwardVector(), 0.2f, player.grabLayer)) return;

    // No rungs overhead can mean either end. If the ladder's position is above hers she drops,
    // otherwise she climbs off the top.
    if (_ladder->Position().y > player.Position().y) {
        player.DropFromladder();
    } else {
        _triggeredExit = true;
        player.StartExitLadderUp();
    }
}
