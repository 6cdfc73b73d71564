#pragma once

#include <glm/vec2.hpp>
#include <string_view>

/// The process's one window and its OpenGL ES 3 context. Until `Open` is called the run is headless: the context is
/// then offscreen, and is made only when somebody draws. It lasts as long as the process, across worlds.
namespace Window {

/// A rectangle of the window's framebuffer, in pixels from its bottom left corner.
struct Area {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

/// Shows the window. Call it before anything draws.
void Open(std::string_view title);
bool IsOpen();

/// Call before the first GL call; later calls cost nothing. Where OpenGL ES 3 is not to be had, it prints one line
/// and ends the process with status 1. Headless, draw into a framebuffer of your own.
void RequireGraphics();

/// A second context for a worker thread, which shares textures and sync objects with the window's. Make it on the
/// thread that draws; the worker then calls `UseSharedContext` with it. Null where the system gives none.
struct SharedContext;
SharedContext* CreateSharedContext();
bool UseSharedContext(const SharedContext& shared);

/// The whole framebuffer, in pixels.
glm::ivec2 Size();
/// Where the picture goes: centred and in its own proportions. Whoever draws clears the bars around it.
Area PictureArea();
/// The largest 16:9 area centred in a framebuffer of that size.
Area FitPicture(glm::ivec2 framebufferSize);

/// Shows what was drawn into framebuffer 0. Does nothing headless.
void Present();

}  // namespace Window
