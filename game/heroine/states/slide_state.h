#pragma once

#include "game/heroine/states/player_state.h"

/// Sliding down a surface tagged "Slider", and braking at its foot.
class SlideState : public PlayerState {
public:
    std::string_view Name() const override { return "SlideState"; }
    void Enter() override;
    void FixedUpdate() override;

private:
    void TriggerExit();

    bool _triggeredExit = false;
};
