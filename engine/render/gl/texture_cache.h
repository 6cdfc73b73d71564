#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/render/gl/surface.h"

namespace gl {

/// The device's copies of atlas pages and textures. A page is copied when it is first drawn, or a slice a picture
/// ahead of that once its pixels have been read ahead, so that no one picture pays for a whole large page.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// A page that is not on the device yet is then read ahead, and left out of the pictures until it is there. For a
    /// window's picture, whose art can come a few frames late; never for one that play reads.
    static inline bool waitsForPages = false;

    /// Drops the device's copy, if there is a device and it has one.
    static void Forget(const Texture& texture);

    /// Brings the copy up to date and gives its name, or 0 for a page that cannot be read. It may change what is bound
    /// to the active texture unit. A page that is `shrunk` is filtered through mipmaps, which cost too much to use
    /// always.
    GLuint Prepare(TextureRef texture, bool shrunk = false);
    Surface& SurfaceOf(const Texture& texture);

    /// Lets go of the pages that have not been drawn for a long while of the game's time, and sends the next slice of
    /// those read ahead. Once a picture.
    void Age(float now);

private:
    struct Page {
        const ImagePage* source = nullptr;
        Surface surface;
        bool hasMipmaps = false;
        float lastDrawn = 0.0f;
        /// Until the page is all on the device and, if it was drawn shrunk before, drawn: it will need mipmaps.
        std::optional<Bitmap> pixels;
        int rowsSent = 0;
    };

    GLuint PreparePage(const ImagePage& source, bool shrunk);
    void Begin(Page& page, const ImagePage& source) const;
    /// Gives what is left of the budget.
    static size_t Send(Page& page, size_t budget, bool keepPixels);
    void SendAhead();

    std::map<int, Page> _pages;
    /// Pages that had mipmaps made, also after they were let go of.
    std::set<int> _shrunkBefore;
    std::map<const Texture*, Surface> _textures;
    Surface _white;
    float _now = 0.0f;
};

}  // namespace gl
