#pragma once

#include "game/heroine/ladder.h"
#include "game/heroine/states/player_state.h"

/// On a ladder, from the first rung until she is off it.
class LadderState : public PlayerState {
public:
    std::string_view Name() const override { return "LadderState"; }
    void Enter() override;
    void Update() override;
    void Exit() override;

    /// Sideways input from `threshold` stops the climb, and beyond `tilt` she leans out.
    void ConfigInputTresholds(float threshold, float tilt);

private:
    void ClimbOrLean();
    bool HasReachedFloor(const Collider& floor) const;
    void LeaveAtAnEnd();

    Ref<Ladder> _ladder;
    float horizontalThreshold = 0.78f;
    float horizontalTiltValue = 0.79f;
    bool _triggeredExit = false;
};
