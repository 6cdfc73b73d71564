#pragma once

#include <cmath>
#include <map>
#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/render/gl/surface.h"

class ImagePage;

namespace gl {

/// The device's copies of atlas pages and textures. A page is copied when it is first drawn; one that was read ahead is
/// made on the device by a thread of its own, mipmaps and all, so that no picture pays for it.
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
    /// A small texture of no use but to be sampled as a page of art is that is drawn full size.
    GLuint LikeAPage();

    /// The page, if it is on the device or on its way, is never let go of from now on.
    void Keep(const ImagePage& source);
    /// Lets go of the pages that have not been drawn for a long while of the game's time, takes those that the other
    /// thread has made, and hands it those that were read ahead. Once the art has settled after it moved, memory that
    /// the game freed and kept is handed back. Once a picture.
    void Age(float now);
    /// The main view now shows nothing of what it showed in its last picture. Past the budget, the pages that were
    /// drawn only before then may go from the next picture on, however lately they were drawn. What the view
    /// shows then is as new to the device as art just read.
    void Cut(float now);
    /// A while has passed, in the game's time, since pages were last read, made on the device, or first drawn, or the
    /// view last cut: those pictures, and a while after them, have paid enough.
    bool HasSettled(float now) const { return std::abs(now - _lastArtMoved) >= kSettledSeconds; }

private:
    static constexpr float kSettledSeconds = 1.0f;

    class Maker;

    struct Page {
        const ImagePage* source = nullptr;
        Surface surface;
        float lastDrawn = 0.0f;
        /// With the other thread.
        bool making = false;
        bool kept = false;
        /// Signalled once the device has all of it.
        GLsync made = nullptr;
    };

    GLuint PreparePage(const ImagePage& source, bool shrunk);
    /// Of the game's time since it was last drawn; none while it is being made, or if it is kept.
    float Idle(const Page& page) const;
    /// Of its full-size pixels, on the device or on their way there.
    static size_t Bytes(const Page& page);
    /// Of all the pages.
    size_t BytesKept() const;
    std::map<int, Page>::iterator Drop(std::map<int, Page>::iterator entry);
    /// Past the budget, with `coming` more bytes, lets go of the pages idle longest, but none that a picture of the
    /// last two seconds drew.
    void MakeRoom(size_t coming);
    void NoteArtMoved(float now) {
        _lastArtMoved = now;
        _artHasMoved = true;
    }
    /// Makes the page here, or has it made.
    void Begin(Page& page, const ImagePage& source, bool here);
    /// With `wait`, also those still to be made.
    void TakeMade(bool wait);
    void SendAhead();

    std::map<int, Page> _pages;
    std::map<const Texture*, Surface> _textures;
    /// Made once it is first needed, and then never destroyed, as the device is not.
    Maker* _maker = nullptr;
    bool _hasTriedMaker = false;
    Surface _white;
    Surface _likeAPage;
    float _now = 0.0f;
    float _lastArtMoved = 0.0f;
    /// Since memory was last handed back.
    bool _artHasMoved = false;
    float _cutAt = -1.0f;
};

}  // namespace gl
