#include "engine/render/gl/texture_cache.h"

#include "engine/assets/image_page.h"

namespace gl {
namespace {

constexpr float kMaxIdleSeconds = 20.0f;
/// Of the pages read ahead, in each picture: a software rasteriser takes about a millisecond for a megabyte.
constexpr size_t kBytesSentAhead = 1 << 20;
/// Of a page that is to be drawn, in each picture until it is all there.
constexpr size_t kBytesSentWhenWanted = 2 << 20;
/// Smaller ones would mix a sprite with its neighbours on the page.
constexpr int kLastMipmap = 2;

TextureCache* current = nullptr;

/// Each texel is the mean of a square of four of the level above, as the device's own mipmaps are.
Picture Halved(const uint8_t* pixels, glm::ivec2 size) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    Picture halved{half.x, half.y, std::vector<uint8_t>(static_cast<size_t>(half.x) * half.y * 4)};
    const auto row = [&](int y) { return pixels + static_cast<size_t>(std::min(y, size.y - 1)) * size.x * 4; };
    for (int y = 0; y < half.y; ++y) {
        const uint8_t* below = row(2 * y);
        const uint8_t* above = row(2 * y + 1);
        uint8_t* out = &halved.pixels[static_cast<size_t>(y) * half.x * 4];
        const int step = size.x > 1 ? 4 : 0;
        for (int i = 0; i < half.x * 4; ++i) {
            const int left = i / 4 * 8 + i % 4;
            out[i] =
                static_cast<uint8_t>((below[left] + below[left + step] + above[left] + above[left + step] + 2) / 4);
        }
    }
    return halved;
}

/// Made here rather than by the device, whose way costs a software rasteriser many times as much, most of all the
/// first time that it meets a size.
void MakeMipmaps(const Surface& surface, const uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, surface.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Picture level = Halved(pixels, surface.Size());
    for (int index = 1;; ++index) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
        if (index == kLastMipmap) return;
        level = Halved(level.pixels.data(), {level.width, level.height});
    }
}

}  // namespace

TextureCache::TextureCache() {
    constexpr std::array<uint8_t, 4> kWhitePixel{255, 255, 255, 255};
    _white.Allocate({1, 1});
    _white.Upload(0, 1, kWhitePixel.data());
    current = this;
}

TextureCache::~TextureCache() { current = nullptr; }

void TextureCache::Forget(const Texture& texture) {
    if (current) current->_textures.erase(&texture);
}

GLuint TextureCache::Prepare(TextureRef texture, bool shrunk) {
    if (texture.page) return PreparePage(*texture.page, shrunk);
    return texture.texture ? SurfaceOf(*texture.texture).Name() : _white.Name();
}

Surface& TextureCache::SurfaceOf(const Texture& texture) {
    const auto [entry, isNew] = _textures.try_emplace(&texture);
    Surface& surface = entry->second;
    const size_t rowBytes = texture.RowBytes();
    const int firstEdited = std::exchange(texture._firstEditedRow, 0);
    const int endEdited = std::exchange(texture._endEditedRow, 0);

    if (isNew) {
        surface.Allocate({texture.Width(), texture.Height()}, texture.GetFormat());
        const std::vector<uint8_t> blank(texture._pixels.empty() ? rowBytes * texture.Height() : 0);
        surface.Upload(0, texture.Height(), blank.empty() ? texture._pixels.data() : blank.data());
    } else if (firstEdited < endEdited) {
        surface.Upload(firstEdited, endEdited - firstEdited, &texture._pixels[firstEdited * rowBytes]);
    }
    return surface;
}

GLuint TextureCache::PreparePage(const ImagePage& source, bool shrunk) {
    auto found = _pages.find(source.index);
    if (found == _pages.end()) {
        if (waitsForPages) {
            // Drawn once it is on the device: a slice a picture, so that no one picture stalls.
            source.ReadAhead();
            if (source.IsBeingRead()) return 0;
        }
        found = _pages.try_emplace(source.index).first;
        Begin(found->second, source);
    }
    Page& page = found->second;
    page.lastDrawn = _now;
    if (shrunk && !page.hasMipmaps && page.surface.Name() != 0) {
        MakeMipmaps(page.surface, page.pixels ? &page.pixels->texels[0].r : page.surface.Read().pixels.data());
        page.hasMipmaps = true;
        _shrunkBefore.insert(source.index);
    }
    if (page.pixels && page.rowsSent < page.pixels->height) {
        Send(page, waitsForPages ? kBytesSentWhenWanted : SIZE_MAX, /*keepPixels=*/true);
        if (page.rowsSent < page.pixels->height) return 0;
    }
    page.pixels.reset();
    if (page.surface.Name() == 0) return 0;

    glBindTexture(GL_TEXTURE_2D, page.surface.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    return page.surface.Name();
}

void TextureCache::Begin(Page& page, const ImagePage& source) const {
    page.source = &source;
    page.lastDrawn = _now;
    page.pixels = source.AcquirePixels();
    page.rowsSent = 0;
    if (!page.pixels) return;
    // The levels below cost no memory until they are written.
    page.surface.Allocate({page.pixels->width, page.pixels->height}, Texture::Format::Rgba, kLastMipmap + 1);
    if (!source.repeats) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

size_t TextureCache::Send(Page& page, size_t budget, bool keepPixels) {
    const Bitmap& pixels = *page.pixels;
    const size_t rowBytes = sizeof(Texel) * pixels.width;
    const int rows = static_cast<int>(
        std::min<size_t>(std::max<size_t>(budget / rowBytes, 1), static_cast<size_t>(pixels.height - page.rowsSent)));
    page.surface.Upload(page.rowsSent, rows, &pixels.texels[static_cast<size_t>(page.rowsSent) * pixels.width].r);
    page.rowsSent += rows;
    if (page.rowsSent == pixels.height && !keepPixels) page.pixels.reset();
    return budget - std::min(budget, rows * rowBytes);
}

void TextureCache::SendAhead() {
    size_t budget = kBytesSentAhead;
    for (auto& [index, page] : _pages) {
        if (budget > 0 && page.pixels && page.rowsSent < page.pixels->height) {
            budget = Send(page, budget, _shrunkBefore.contains(index));
        }
    }
    while (budget > 0) {
        const ImagePage* source = ImagePage::NextRead();
        if (!source) return;
        const auto [entry, isNew] = _pages.try_emplace(source->index);
        Page& page = entry->second;
        if (!isNew) {
            source->CancelReadAhead();
            continue;
        }
        Begin(page, *source);
        if (page.pixels) budget = Send(page, budget, _shrunkBefore.contains(source->index));
    }
}

void TextureCache::Age(float now) {
    _now = now;
    for (auto entry = _pages.begin(); entry != _pages.end();) {
        Page& page = entry->second;
        if (std::abs(now - page.lastDrawn) <= kMaxIdleSeconds) {
            ++entry;
            continue;
        }
        page.source->Relinquish();
        entry = _pages.erase(entry);
    }
    SendAhead();
}

}  // namespace gl
