#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"

/// One page of an atlas. Its pixels stay on disk until somebody draws from it, and then belong to whoever drew.
class ImagePage {
public:
    ImagePage(std::string path, int width, int height, bool repeats);
    ~ImagePage();

    /// Reads the pixels, or unpacks those that were read ahead. A missing or damaged file is logged once and gives
    /// nothing.
    std::optional<Bitmap> AcquirePixels() const;
    /// As AcquirePixels, but the pixels stay packed, a fraction of the size, until the caller unpacks them, on any
    /// thread, and tells the page if they are damaged.
    std::optional<std::string> AcquirePacked() const;
    /// Nothing if the bytes are damaged or are not of this page's size. Safe on any thread.
    std::optional<Bitmap> Unpack(std::string_view packed) const;
    /// Logged once; from then on the page gives nothing.
    void Damaged() const;
    /// Tells the page that the acquired pixels were thrown away, so that reading ahead is worth while again.
    void Relinquish() const { _acquired = false; }

    /// Starts reading the packed pixels on a worker thread, unless somebody has them. Pixels that nobody comes for
    /// are dropped, oldest first, once too many are waiting.
    void ReadAhead() const;
    void CancelReadAhead() const;
    bool IsBeingRead() const;
    /// The page that has waited longest with its pixels read, or none.
    static const ImagePage* NextRead();
    /// Of all pages together, once unpacked.
    static size_t BytesReadAhead();
    /// Of its pixels, once unpacked.
    size_t Bytes() const { return sizeof(Texel) * width * height; }
    static constexpr size_t kReadAheadBudget = 64 << 20;

    /// Unique among the pages of a run, and small: it can index a table.
    const int index;
    const std::string path;
    const int width;
    const int height;
    /// The page is a single sprite that tiles: sample it with wrapping coordinates.
    const bool repeats;

private:
    struct Reading;

    mutable std::unique_ptr<Reading> _reading;
    mutable bool _acquired = false;
    mutable bool _damaged = false;
};
