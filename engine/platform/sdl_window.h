#pragma once

struct SDL_Window;

namespace platform {

/// For this folder alone: the visible window, or null in a headless run.
SDL_Window* VisibleWindow();

}  // namespace platform
