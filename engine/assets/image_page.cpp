#include "engine/assets/image_page.h"

#include <future>
#include <thread>

#include "engine/scene/files.h"
#include "engine/scene/log.h"

struct ImagePage::Reading {
    std::future<std::optional<Bitmap>> pixels;
};

namespace {

int nextIndex = 0;

/// The pages that are read ahead, oldest first. Never destroyed: pages leave it as the program ends.
std::vector<const ImagePage*>& Waiting() {
    static std::vector<const ImagePage*>& pages = *new std::vector<const ImagePage*>;
    return pages;
}

std::optional<Bitmap> ReadPage(const std::string& path, int width, int height) {
    std::optional<Bitmap> pixels = UnpackBitmap(ReadFile(path).value_or(""));
    if (pixels && (pixels->width != width || pixels->height != height)) return std::nullopt;
    return pixels;
}

}  // namespace

ImagePage::ImagePage(std::string path, int width, int height, bool repeats)
    : index(nextIndex++), path(std::move(path)), width(width), height(height), repeats(repeats) {}

ImagePage::~ImagePage() { CancelReadAhead(); }

std::optional<Bitmap> ImagePage::AcquirePixels() const {
    if (_damaged) return std::nullopt;
    std::optional<Bitmap> pixels = _reading ? _reading->pixels.get() : Read();
    CancelReadAhead();
    _acquired = pixels.has_value();
    _damaged = !_acquired;
    if (_damaged) Log::Error("{}: the image is missing or damaged", path);
    return pixels;
}

void ImagePage::ReadAhead() const {
    if (_acquired || _damaged || _reading) return;
    // A worker of its own, which keeps what it needs: dropping pixels under way never waits for it.
    std::packaged_task<std::optional<Bitmap>()> read(
        [path = path, width = width, height = height] { return ReadPage(path, width, height); });
    _reading = std::make_unique<Reading>(read.get_future());
    std::thread(std::move(read)).detach();
    Waiting().push_back(this);
    while (BytesReadAhead() > kReadAheadBudget) Waiting().front()->CancelReadAhead();
}

void ImagePage::CancelReadAhead() const {
    _reading.reset();
    std::erase(Waiting(), this);
}

bool ImagePage::IsBeingRead() const {
    return _reading && _reading->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

const ImagePage* ImagePage::NextRead() {
    for (const ImagePage* page : Waiting()) {
        if (!page->IsBeingRead()) return page;
    }
    return nullptr;
}

size_t ImagePage::BytesReadAhead() {
    size_t bytes = 0;
    for (const ImagePage* page : Waiting()) bytes += sizeof(Texel) * page->width * page->height;
    return bytes;
}

std::optional<Bitmap> ImagePage::Read() const { return ReadPage(path, width, height); }
