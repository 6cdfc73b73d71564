#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/surface.h"

namespace gl {

/// The device's copies of atlas pages and textures, each made when it is first drawn.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Drops the device's copy, if there is a device and it has one.
    static void Forget(const Texture& texture);

    /// Brings the copy up to date and gives its name, or 0 for a page that cannot be read. It may change what is bound
    /// to the active texture unit.
    GLuint Prepare(TextureRef texture);
    Surface& SurfaceOf(const Texture& texture);

    /// Counts a frame, and lets go of the pages that have not been drawn for a long while.
    void Age();

private:
    struct Page {
        const ImagePage* source = nullptr;
        Surface surface;
        int idleFrames = 0;
    };

    GLuint PreparePage(const ImagePage& page);

    std::map<int, Page> _pages;
    std::map<const Texture*, Surface> _textures;
    Surface _white;
};

}  // namespace gl
