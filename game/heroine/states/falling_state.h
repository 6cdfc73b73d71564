#pragma once

#include "game/heroine/states/player_state.h"

/// All her time in the air, rising or falling. It applies a gravity of its own.
class FallingState : public PlayerState {
public:
    std::string_view Name() const override { return "FallingState"; }
    void Enter() override;
    void FixedUpdate() override;
    void Exit() override;

private:
    enum class ELandingType { SOFT, MEDIUM, HARD };

    static constexpr float AirControlAcceleration = 1.0f;

    float CutJump(float velocityY);
    void Grab();
    ELandingType LandingType() const;
    void ReturnToNormalMovement(ELandingType landing);

    float _minSpeed = 0.0f;
    float _maxSpeed = 0.0f;
    bool _lockFlip = false;

    float initialY = 0.0f;
    /// How far she has risen when the jump is cut. At first that is out of reach.
    float zeroVelAt = 25.0f;
    bool released = false;
    bool appliedZeroVel = false;

    bool _startFall = false;
    float _initalYToFall = 0.0f;
};
