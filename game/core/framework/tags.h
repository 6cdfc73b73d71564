/*
 * Gives each tag and layer name used in code a single spelling, as compile-time string views. A
 * mistyped constant fails to compile, where a mistyped literal would simply match nothing. Tags
 * and layers have separate namespaces because they are separate sets, even where the text is the
 * same, as with Player.
 */
#pragma once

#include <string_view>

/// The tags and layers that code asks for by name. content/data/project.json lists them all.
namespace tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view DeadZone = "DeadZone";
// Begins with the whole text of DeadZone, so a prefix test cannot tell the two apart; compare the
// full string.
inline constexpr std::string_view DeadZoneWater = "DeadZoneWater";
inline constexpr std::string_view TakeDown = "TakeDown";
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view Slider = "Slider";
inline constexpr std::string_view Dialogue = "Dialogue";
inline constexpr std::string_view Object = "Object";
inline constexpr std::string_view JumpThru = "JumpThru";
inline constexpr std::string_view Holdable = "Holdable";
inline constexpr std::string_view SpiritBarrier = "SpiritBarrier";
inline constexpr std::string_view Energy = "Energy";
inline constexpr std::string_view LightCollider = "LightCollider";

}  // namespace tags

namespace layers {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Ladder = "Ladder";
inline constexpr std::string_view Rope = "Rope";
inline constexpr std::string_view BigMinion = "BigMinion";
inline constexpr std::string_view Interact = "Interact";
inline constexpr std::string_view SpiritObject = "SpiritObject";
inline constexpr std::string_view Block = "Block";

}  // namespace layers
