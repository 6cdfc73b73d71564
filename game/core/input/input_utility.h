#pragma once

#include <string>
#include <string_view>

#include "engine/input/device_layout.h"

/// Reading control paths.
namespace InputUtility {

inline bool IsKeyboardPath(std::string_view path) { return path.find("Keyboard") != path.npos; }
inline bool IsGamepadPath(std::string_view path) { return path.find("Gamepad") != path.npos; }

/// The control that follows the path's device tag, or nothing if the layout lacks it.
const ControlInfo* FindControl(std::string_view path, const DeviceLayout& layout);

/// A readable name for a pad's control that has no glyph.
std::string GetDisplayNameForGamepad(std::string_view path, const DeviceLayout& layout);

}  // namespace InputUtility
