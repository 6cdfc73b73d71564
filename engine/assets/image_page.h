#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bitmap.h"

/// One page of an atlas. Its pixels stay on disk until somebody draws from it, and then belong to whoever drew.
class ImagePage {
public:
    ImagePage(std::string path, int width, int height, bool repeats);
    ~ImagePage();

    /// Reads the pixels, or hands over those that were read ahead. A missing or damaged file is logged once and
    /// gives nothing.
    std::optional<Bitmap> AcquirePixels() const;
    /// Tells the page that the acquired pixels were thrown away, so that reading ahead is worth while again.
    void Relinquish() const { _acquired = false; }

    /// Starts reading the pixels on a worker thread, unless somebody has them. Pixels that nobody comes for are
    /// dropped, oldest first, once too many are waiting.
    void ReadAhead() const;
    void CancelReadAhead() const;
    bool IsBeingRead() const;
    /// The page that has waited longest with its pixels read, or none.
    static const ImagePage* NextRead();
    /// Of all pages together.
    static size_t BytesReadAhead();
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

    std::optional<Bitmap> Read() const;

    mutable std::unique_ptr<Reading> _reading;
    mutable bool _acquired = false;
    mutable bool _damaged = false;
};
