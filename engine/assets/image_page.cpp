/*
 * Brings a page's packed bytes from disk to whoever draws, read on the spot or earlier by a
 * worker. ReadAhead starts a read and puts the page in a list that all pages share; AcquirePacked
 * takes the bytes and removes the page from it. While _acquired is set no new read ahead starts,
 * and _damaged ends reading for good. The list has no lock, so the calls that touch it belong on
 * one thread.
 */
#include "engine/assets/image_page.h"

#include <future>
#include <thread>

#include "engine/scene/files.h"
#include "engine/scene/log.h"

struct ImagePage::Reading {
    std::future<std::optional<std::string>> packed;
};

namespace {

int nextIndex = 0;

/// The pages that are read ahead, oldest first. Never destroyed: pages leave it as the program ends.
std::vector<const ImagePage*>& Waiting() {
    static std::vector<const ImagePage*>& pages = *new std::vector<const ImagePage*>;
    return pages;
}

}  // namespace

ImagePage::ImagePage(std::string path, int width, int height, bool repeats)
    : index(nextIndex++), path(std::move(path)), width(width), height(height), repeats(repeats) {}

ImagePage::~ImagePage() { CancelReadAhead(); }

std::optional<Bitmap> ImagePage::AcquirePixels() const {
    const std::optional<std::string> packed = AcquirePacked();
    std::optional<Bitmap> pixels = packed ? Unpack(*packed) : std::nullopt;
    if (packed && !pixels) Damaged();
    return pixels;
}

std::optional<std::string> ImagePage::AcquirePacked() const {
    if (_damaged) return std::nullopt;
    // With a read under way, get() waits for the worker to finish. It may be called only once on a
    // future, so the reading is dropped right after.
    std::optional<std::string> packed = _reading ? _reading->packed.get() : ReadFile(path);
    CancelReadAhead();
    _acquired = packed.has_value();
    if (!_acquired) Damaged();
    return packed;
}

std::optional<Bitmap> ImagePage::Unpack(std::string_view packed) const {
    std::optional<Bitmap> pixels = UnpackBitmap(packed);
    if (pixels && (pixels->width != width || pixels->height != height)) return std::nullopt;
    return pixels;
}

void ImagePage::Damaged() const {
    _acquired = false;
    // The exchange gives the old value, so a second call returns before it logs.
    if (std::exchange(_damaged, true)) return;
    Log::Error("{}: the image is missing or damaged", path);
}

void ImagePage::ReadAhead() const {
    if (_acquired || _damaged || _reading) return;
    // A worker of its own, which keeps what it needs: dropping pixels under way never waits for it.
    std::packaged_task<std::optional<std::string>()> read([path = path] { return ReadFile(path); });
    _reading = std::make_unique<Reading>(read.get_future());
    std::thread(std::move(read)).detach();
    // The page joins before the budget is checked, so its own bytes count. A page of 4096 by 4096
    // takes 4 * 4096 * 4096 bytes, exactly the budget: it may wait alone, but one more page pushes
    // it out.
    Waiting().push_back(this);
    while (BytesReadAhead() > kReadAheadBudget) Waiting().front()->CancelReadAhead();
}

void ImagePage::CancelReadAhead() const {
    _reading.reset();
    std::erase(Waiting(), this);
}

bool ImagePage::IsBeingRead() const {
    return _reading && _reading->packed.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

const ImagePage* ImagePage::NextRead() {
    for (const ImagePage* page : Waiting()) {
        // A read that failed is over too, so its page is also returned; acquiring it then reports
        // the failure.
        if (!page->IsBeingRead()) return page;
    }
    return nullptr;
}

size_t ImagePage::BytesReadAhead() {
    size_t bytes = 0;
    for (const ImagePage* page : Waiting()) bytes += page->Bytes();
    return bytes;
}
