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
    /// to the active texture unit. A page that is `shrunk` is filtered through mipmaps, which cost too much to use
    /// always.
    GLuint Prepare(TextureRef texture, bool shrunk = false);
    Surface& SurfaceOf(const Texture& texture);

    /// Lets go of the pages that have not been drawn for a long while of the game's time.
    void Age(float now);

private:
    struct Page {
        const ImagePage* source = nullptr;
        Surface surface;
        bool hasMipmaps = false;
        float lastDrawn = 0.0f;
    };

    GLuint PreparePage(const ImagePage& source, bool shrunk);
    static void Load(Page& page, const ImagePage& source, bool shrunk);

    std::map<int, Page> _pages;
    std::map<const Texture*, Surface> _textures;
    Surface _white;
    float _now = 0.0f;
};

}  // namespace gl
