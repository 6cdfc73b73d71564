#pragma once

#include "game/heroine/states/player_state.h"

/// Flying through the level by the raw keys. The 9 and 0 keys lower and raise the speed.
class GhostState : public PlayerState {
public:
    std::string_view Name() const override { return "GhostState"; }
    void Enter() override;
    void Update() override;
    void FixedUpdate() override;
    void Exit() override;

private:
    void ChangeSpeed(float change);

    float movementSpeed = 3.0f;
    float previousGravityScale = 1.0f;
    float horizontalMovement = 0.0f;
    float verticalMovement = 0.0f;
};
