#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <glm/common.hpp>
#include <string>
#include <thread>

#include "engine/platform/screen.h"
#include "engine/platform/sdl_window.h"

namespace {

constexpr glm::ivec2 kSmallestWindow{320, 180};
constexpr int kAdaptiveSync = -1;

// Never destroyed: GL objects in static storage may still be released while the process exits.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool visible = false;

[[noreturn]] void GiveUp(std::string_view need, std::string_view reason) {
    fmt::print(stderr, "The game needs {}, which is not available here ({}).\n", need, reason);
    std::exit(EXIT_FAILURE);
}

/// Past this many threads the software rasteriser, if it is the one that draws, hardly draws a picture of the game's
/// size any sooner, and each thread more costs processor time of its own. A player's own setting stands.
constexpr unsigned kMostRasteriserThreads = 8;

void StartVideo() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostRasteriserThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*overwrite=*/0);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GiveUp("a display", SDL_GetError());
}

void CreateContext(const std::string& title, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kDefaultSize.x,
                              Screen::kDefaultSize.y, SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) GiveUp("OpenGL ES 3", SDL_GetError());
}

}  // namespace

SDL_Window* platform::VisibleWindow() { return visible ? window : nullptr; }

namespace Window {

void Open(std::string_view title) {
    if (context) return;
    StartVideo();
    // Without a display SDL falls back on its offscreen driver, and the game would run unseen.
    const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) GiveUp("a display", "no X11 or Wayland server answers");

    CreateContext(std::string(title), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    if (SDL_GL_SetSwapInterval(kAdaptiveSync) != 0) SDL_GL_SetSwapInterval(1);
    visible = true;
}

bool IsOpen() { return visible; }

void RequireGraphics() {
    if (context) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events headless, so SDL must not turn Ctrl+C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    CreateContext("", SDL_WINDOW_HIDDEN);
}

struct SharedContext {
    SDL_Window* surface;
    SDL_GLContext context;
};

SharedContext* CreateSharedContext() {
    RequireGraphics();
    // Two threads cannot draw into one surface, so the worker has a hidden one of its own.
    SDL_Window* surface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext shared = surface ? SDL_GL_CreateContext(surface) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, context);
    if (shared) return new SharedContext{surface, shared};
    if (surface) SDL_DestroyWindow(surface);
    return nullptr;
}

bool UseSharedContext(const SharedContext& shared) { return SDL_GL_MakeCurrent(shared.surface, shared.context) == 0; }

glm::ivec2 Size() {
    glm::ivec2 size = Screen::kDefaultSize;
    if (visible) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Area PictureArea() { return FitPicture(Size()); }

Area FitPicture(glm::ivec2 framebufferSize) {
    constexpr glm::ivec2 kShape = Screen::kDefaultSize;
    const glm::ivec2 fitted{std::min(framebufferSize.x, framebufferSize.y * kShape.x / kShape.y),
                            std::min(framebufferSize.y, framebufferSize.x * kShape.y / kShape.x)};
    return {.origin = (framebufferSize - fitted) / 2, .size = glm::max(fitted, 1)};
}

void Present() {
    if (visible) SDL_GL_SwapWindow(window);
}

}  // namespace Window
