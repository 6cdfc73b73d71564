#pragma once

#include "engine/scene/math.h"
#include "game/heroine/state_animation.h"
#include "game/heroine/states/player_state.h"

class RopeBehavior;

/// On a rope. She is its child, with her hands pinned to a point of its line; her input climbs it and swings it.
class RopeState : public PlayerState {
public:
    std::string_view Name() const override { return "RopeState"; }
    void Enter() override;
    void Update() override;
    void LateUpdate() override;
    void Exit() override;

private:
    bool IsClimbing() const;
    void Hang();
    void ClimbUp();
    void ClimbDown();
    /// Returns the animation's phase, from 0 to 1.
    float AdvanceClimb(StateAnimation climb);
    void Jump();

    void ShowSwing();
    bool PassSegmentEnds();
    void FollowRope();

    Ref<RopeBehavior> _rope;
    /// Seconds into the climbing animation.
    float __timeMovingRope = 0.0f;
    /// Seconds since the grab, while she is still being drawn to her place.
    float _startingRope = 0.0f;
    Vec2 __refVelocity{0.0f};
    bool __breaking = false;
    bool _triggeredExit = false;
};
