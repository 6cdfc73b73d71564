/*
 * Splits control paths at their slashes to find a control in a layout or to make a readable name
 * from it.
 */
#include "game/core/input/input_utility.h"

#include <fmt/core.h>

namespace InputUtility {
namespace {

// Without a slash nothing follows, so the result is empty, whereas BeforeFirstSlash gives the
// whole text.
std::string_view AfterFirstSlash(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == path.npos ? std::string_view() : path.substr(slash + 1);
}

std::string_view BeforeFirstSlash(std::string_view path) { return path.substr(0, path.find('/')); }

}  // namespace

const ControlInfo* FindControl(std::string_view path, const DeviceLayout& layout) {
    return layout.Find(AfterFirstSlash(path));
}

std::string GetDisplayNameForGamepad(std::string_view path, const DeviceLayout& layout) {
    if (path.find("<Gamepad>") == path.npos) return std::string(path);
    const std::string_view rest = AfterFirstSlash(path);
    const bool hasDirections = rest.find("dpad") != rest.npos || rest.find("Stick") != rest.npos;
    const ControlInfo* control = layout.Find(BeforeFirstSlash(rest));
    // For "<Gamepad>/dpad/up" the rest is "dpad/up" and the direction "up", giving the dpad's
    // display name and "up". "<Gamepad>/leftStick" has no direction and gives "leftStick".
    const std::string_view direction = BeforeFirstSlash(AfterFirstSlash(rest));
    if (!hasDirections || !control || direction.empty()) return std::string(rest);
    return fmt::format("{} {}", control->displayName, direction);
}

}  // namespace InputUtility
