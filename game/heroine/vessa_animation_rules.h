#pragma once

#include <optional>
#include <span>

#include "game/heroine/state_animation.h"

/// The fixed rules by which one of the heroine's animation states gives way to another.
namespace vessa_animation {

template <class... States>
constexpr bool IsOneOf(StateAnimation state, States... states) {
    return ((state == states) || ...);
}

bool IsLeftTurn(StateAnimation state);
bool IsRightTurn(StateAnimation state);
bool IsJoggingTurn(StateAnimation state);
bool IsPushOrPull(StateAnimation state);
/// She has hold of something that is drawn between her body and her near arm.
bool IsGripping(StateAnimation state);

/// Whether or not `current` is still playing out.
bool Refuses(StateAnimation current, StateAnimation requested);
/// The request cuts short the wait for `current` to play out.
bool Interrupts(StateAnimation current, StateAnimation requested);
/// Its wait never runs out by itself.
bool HoldsUntilInterrupted(StateAnimation state);
/// What is requested when `state` has played out, where that depends on nothing else.
std::optional<StateAnimation> Successor(StateAnimation state);

/// The rows that the rules lead to, or whose length the heroine's moves are timed by.
std::span<const StateAnimation> RequiredRows();

}  // namespace vessa_animation
