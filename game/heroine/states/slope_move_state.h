/*
 * Keeps two things between fixed steps: the grace that delays a fall, and the last x, which shows
 * a blocked walk.
 */
#pragma once

#include "game/heroine/states/ground_grace.h"
#include "game/heroine/states/player_state.h"

/// Walking along a slope.
class SlopeMoveState : public PlayerState {
public:
    std::string_view Name() const override { return "SlopeMoveState"; }
    void Enter() override;
    void Update() override;
    void FixedUpdate() override;
    void Exit() override;

private:
    void WalkSlope();

    GroundGrace _grace;
    float previousX = 0.0f;
};
