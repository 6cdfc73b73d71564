#pragma once

#include <cstdint>
#include <span>
#include <vector>

class ImagePage;
namespace gl {
class TextureCache;
}

/// An image that is made while the game runs. It reaches the graphics device only if it is drawn.
class Texture {
public:
    enum class Format {
        /// Four bytes a pixel, with the colour already multiplied by the alpha.
        Rgba,
        /// One byte a pixel, which a shader sees in all four channels: white with that coverage.
        Gray,
    };

    Texture(int width, int height, Format format = Format::Rgba);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Format GetFormat() const { return _format; }
    int RowBytes() const { return _width * (_format == Format::Rgba ? 4 : 1); }
    /// Discards the picture if the size changes.
    void Resize(int width, int height);

    /// Rows to write into, zero at first and without padding. Row 0 is at v = 0. Only these rows are sent again.
    std::span<uint8_t> EditRows(int first, int count);
    std::span<uint8_t> EditPixels() { return EditRows(0, _height); }

private:
    friend class gl::TextureCache;

    int _width;
    int _height;
    Format _format;
    std::vector<uint8_t> _pixels;
    mutable int _firstEditedRow = 0;
    mutable int _endEditedRow = 0;
};

/// What a triangle is textured with: a page of an atlas, a Texture, or by default plain white.
struct TextureRef {
    TextureRef() = default;
    TextureRef(const ImagePage* page) : page(page) {}
    TextureRef(const Texture* texture) : texture(texture) {}

    bool operator==(const TextureRef&) const = default;

    const ImagePage* page = nullptr;
    const Texture* texture = nullptr;
};
