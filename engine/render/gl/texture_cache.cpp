#include "engine/render/gl/texture_cache.h"

#include "engine/assets/image_page.h"

namespace gl {
namespace {

constexpr float kMaxIdleSeconds = 20.0f;
/// Smaller ones would mix a sprite with its neighbours on the page.
constexpr int kLastMipmap = 2;

TextureCache* current = nullptr;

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
    Page& page = _pages[source.index];
    page.lastDrawn = _now;
    if (!page.source) Load(page, source);
    if (page.surface.Name() == 0) return 0;

    glBindTexture(GL_TEXTURE_2D, page.surface.Name());
    if (shrunk && !std::exchange(page.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    return page.surface.Name();
}

void TextureCache::Load(Page& page, const ImagePage& source) {
    page.source = &source;
    const std::optional<Bitmap> bitmap = source.AcquirePixels();
    if (!bitmap) return;
    page.surface.Allocate({bitmap->width, bitmap->height});
    page.surface.Upload(0, bitmap->height, &bitmap->texels[0].r);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmap);
    if (!source.repeats) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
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
}

}  // namespace gl
