#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace gl {

/// A texture on the device, which can also be drawn into.
class Surface {
public:
    Surface() = default;
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// Discards the picture if the size changes. With more than one level, the mipmaps are left to be written.
    void Allocate(glm::ivec2 size, Texture::Format format = Texture::Format::Rgba, int levels = 1);
    void Upload(int firstRow, int rowCount, const uint8_t* pixels);
    /// Takes over a texture that was made elsewhere, such as by another context.
    void Adopt(GLuint texture, glm::ivec2 size, int levels);
    /// Lets go of the texture without deleting it, for another context that shares it to delete, and gives its name.
    GLuint GiveUp();

    glm::ivec2 Size() const { return _size; }
    GLuint Name() const { return _texture; }

    /// Sends what is drawn next to the whole of this surface.
    void DrawInto();
    /// As DrawInto, with depth and stencil buffers or with none. Surfaces of one size share them, and they are cleared
    /// unless told otherwise. Without them, the software rasteriser drops all that was drawn on a tile before a solid
    /// triangle covers the whole of it.
    void DrawInto(bool withDepthAndStencil, bool cleared = true);
    /// Stretches the picture over that part of the framebuffer that is being drawn into.
    void CopyTo(glm::ivec2 origin, glm::ivec2 size);
    /// Copies the pixels from `low` up to `high` to the framebuffer that is being drawn into, moved by `shift`.
    void CopyPart(glm::ivec2 low, glm::ivec2 high, glm::ivec2 shift = glm::ivec2(0));
    Picture Read();
    /// As Read, into a picture whose pixels are kept from the last time if the size is the same.
    void ReadInto(Picture& picture);

private:
    GLuint Framebuffer();
    void Release();

    glm::ivec2 _size{0};
    Texture::Format _format = Texture::Format::Rgba;
    int _levels = 1;
    GLuint _texture = 0;
    GLuint _framebuffer = 0;
};

}  // namespace gl
