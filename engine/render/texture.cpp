/*
 * Holds a picture's pixels and the span of rows edited since the last reset.
 */
#include "engine/render/texture.h"

#include "engine/render/gl/texture_cache.h"

Texture::Texture(int width, int height, Format format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

Texture::~Texture() { gl::TextureCache::Forget(*this); }

void Texture::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) return;
    gl::TextureCache::Forget(*this);
    _width = width;
    _height = height;
    // Emptied so that the next EditRows fills it with zeros.
    _pixels.clear();
    _firstEditedRow = _endEditedRow = 0;
}

std::span<uint8_t> Texture::EditRows(int first, int count) {
    first = Clamp(first, 0, _height);
    count = Clamp(count, 0, _height - first);
    // Equal ends mean that nothing is edited. Otherwise the span grows to cover both edits and the
    // rows between: rows 2 to 3, then row 10, give 2 up to 11.
    _firstEditedRow = _firstEditedRow == _endEditedRow ? first : std::min(_firstEditedRow, first);
    _endEditedRow = std::max(_endEditedRow, first + count);

    const size_t rowBytes = RowBytes();
    _pixels.resize(rowBytes * _height);
    return std::span(_pixels).subspan(first * rowBytes, count * rowBytes);
}
