/*
 * Declares the hanging state, whose short wait keeps the input that caught the ledge from climbing
 * it at once.
 */
#pragma once

#include "game/heroine/states/player_state.h"

/// Hanging from a ledge, and pulling herself up.
class LedgeState : public PlayerState {
public:
    std::string_view Name() const override { return "LedgeState"; }
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    static constexpr float _waitClimbInputTime = 0.3f;

    bool WantsToClimb() const;

    // Set in Enter when ground is already under her; Update then does nothing.
    bool _autoClimb = false;
    float _time = 0.0f;
};
