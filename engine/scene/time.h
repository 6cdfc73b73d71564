#pragma once

#include <cstdint>

/// The game's clock. Scaled time stands still in a pause and crawls in slow motion; real time does neither.
namespace Time {

inline constexpr float kFixedStep = 1.0f / 60.0f;

/// Scaled seconds since the last frame. Inside a fixed step, the step's length.
float Delta();
float RealDelta();

/// Scaled seconds since the game began.
float Now();
float RealNow();

uint64_t Frame();

float Scale();
/// Takes effect from the next frame. A negative scale counts as 0.
void SetScale(float scale);

}  // namespace Time
