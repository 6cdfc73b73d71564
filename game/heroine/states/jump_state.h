#pragma once

#include "game/heroine/states/player_state.h"

/// The short crouch before she leaves the ground.
class JumpState : public PlayerState {
public:
    std::string_view Name() const override { return "JumpState"; }
    void Enter() override;
    void FixedUpdate() override;

private:
    void FaceTheStick();
};
