/*
 * Answers questions about picture and display and changes the window's mode, asking SDL afresh
 * each time; without a visible window the setters do nothing and the sizes fall back on the
 * default.
 */
#include "engine/platform/screen.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/platform/sdl_window.h"
#include "engine/platform/window.h"

namespace Screen {

glm::ivec2 Size() { return Window::PictureArea().size; }

glm::ivec2 DisplaySize() {
    SDL_Window* window = platform::VisibleWindow();
    SDL_DisplayMode mode;
    if (!window || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) return kDefaultSize;
    return {mode.w, mode.h};
}

std::vector<glm::ivec2> Resolutions() {
    // The desktop's own size goes in first, so the list is never empty.
    std::vector<glm::ivec2> sizes{DisplaySize()};
    if (SDL_Window* window = platform::VisibleWindow()) {
        const int display = SDL_GetWindowDisplayIndex(window);
        for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(display, index, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
        }
    }
    // Modes that differ only in refresh rate repeat a size, and `unique` drops neighbours only, so
    // the sort must come first.
    std::ranges::sort(sizes, {}, [](glm::ivec2 size) { return std::pair(size.x, size.y); });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

void SetResolution(glm::ivec2 size, bool fullScreen) {
    SetFullScreen(fullScreen);
    if (SDL_Window* window = platform::VisibleWindow()) SDL_SetWindowSize(window, size.x, size.y);
}

void SetFullScreen(bool fullScreen) {
    SDL_Window* window = platform::VisibleWindow();
    if (window) SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool IsFullScreen() {
    SDL_Window* window = platform::VisibleWindow();
    // SDL's desktop full-screen flag contains this bit, so the test holds for the mode set above.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace Screen
