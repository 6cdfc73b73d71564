#pragma once

#include <glm/vec2.hpp>
#include <vector>

/// The picture the player sees, and the display it is on. Headless, both are 1280x720.
namespace Screen {

inline constexpr glm::ivec2 kDefaultSize{1280, 720};

/// In pixels, without the bars around it. Screen positions run from (0, 0) at its bottom left to this size.
glm::ivec2 Size();
glm::ivec2 DisplaySize();
/// Every size the display offers, once each, smallest first.
std::vector<glm::ivec2> Resolutions();

/// Full screen keeps the display's own mode; `size` is then what the window returns to.
void SetResolution(glm::ivec2 size, bool fullScreen);
void SetFullScreen(bool fullScreen);
bool IsFullScreen();

}  // namespace Screen
