/*
 * Pairs the ground movement step with a grace timer, so that a brief gap in the ground does not
 * end the state.
 */
#pragma once

#include "game/heroine/states/ground_grace.h"
#include "game/heroine/states/player_state.h"

/// Standing, walking and running on level ground.
class GroundMoveState : public PlayerState {
public:
    std::string_view Name() const override { return "GroundMoveState"; }
    void FixedUpdate() override;
    void Exit() override;

private:
    bool TryLadder();

    GroundGrace _grace;
};
