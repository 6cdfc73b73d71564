#include "engine/render/gl/surface.h"

#include <map>

namespace gl {
namespace {

/// Sizes to keep buffers for: a window that is resized leaves its old size behind.
constexpr size_t kMaxDepthSizes = 4;

/// Shared by the surfaces of its size, since only one scene is drawn at a time.
GLuint DepthAndStencilOf(glm::ivec2 size) {
    static std::map<std::pair<int, int>, GLuint> buffers;
    if (buffers.size() >= kMaxDepthSizes && !buffers.contains({size.x, size.y})) {
        // A surface that still holds one lets go of it when it is next cleared.
        for (const auto& [_, buffer] : buffers) glDeleteRenderbuffers(1, &buffer);
        buffers.clear();
    }
    const auto [entry, isNew] = buffers.try_emplace({size.x, size.y});
    if (isNew) {
        glGenRenderbuffers(1, &entry->second);
        glBindRenderbuffer(GL_RENDERBUFFER, entry->second);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    }
    return entry->second;
}

}  // namespace

Surface::~Surface() { Release(); }

void Surface::Release() {
    if (!_texture) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    _framebuffer = _texture = 0;
}

GLuint Surface::GiveUp() {
    if (!_texture) return 0;
    glDeleteFramebuffers(1, &_framebuffer);
    _framebuffer = 0;
    // A context keeps what it made to read a texture that it drew with, and that holds the texture's memory until the
    // context itself lets go of it: the memory would then be handed back here after all. A change of the levels that
    // may be read makes this context let go of it now, and nothing is read beyond the last level anyway.
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, _levels - 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    _size = glm::ivec2(0);
    return std::exchange(_texture, 0);
}

void Surface::Allocate(glm::ivec2 size, Texture::Format format, int levels) {
    if (size == _size && format == _format && levels == _levels) return;
    Release();
    _size = size;
    _format = format;
    _levels = levels;

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Before the storage: a device that is asked for one level while the filter reads mipmaps may keep room for all.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // RGBA rather than BGRA. Into BGRA the software rasteriser draws art that fills the view a little sooner, a
    // twentieth with alpha and a fifth solid, and a lit scene about a twentieth sooner in all; and only there does its
    // way for simple draws work, on tiles that no triangle's edge crosses. But it blends into BGRA up to four levels
    // apart from here, which would change the look.
    const bool gray = format == Texture::Format::Gray;
    if (levels > 1) {
        glTexStorage2D(GL_TEXTURE_2D, levels, gray ? GL_R8 : GL_RGBA8, size.x, size.y);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, gray ? GL_R8 : GL_RGBA8, size.x, size.y, 0, gray ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    if (!gray) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void Surface::Adopt(GLuint texture, glm::ivec2 size, int levels) {
    Release();
    _texture = texture;
    _size = size;
    _format = Texture::Format::Rgba;
    _levels = levels;
}

void Surface::Upload(int firstRow, int rowCount, const uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum layout = _format == Texture::Format::Gray ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _size.x, rowCount, layout, GL_UNSIGNED_BYTE, pixels);
}

GLuint Surface::Framebuffer() {
    if (_framebuffer) return _framebuffer;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    return _framebuffer;
}

void Surface::DrawInto() {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, _size.x, _size.y);
}

void Surface::DrawInto(bool withDepthAndStencil, bool cleared) {
    DrawInto();
    // Each time, as the buffer of a size can be made anew under the same name.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              withDepthAndStencil ? DepthAndStencilOf(_size) : 0);
    if (!withDepthAndStencil || !cleared) return;
    glStencilMask(0xff);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Surface::CopyTo(glm::ivec2 origin, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    const glm::ivec2 end = origin + size;
    glBlitFramebuffer(0, 0, _size.x, _size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      size == _size ? GL_NEAREST : GL_LINEAR);
}

void Surface::CopyPart(glm::ivec2 low, glm::ivec2 high, glm::ivec2 shift) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    const glm::ivec2 to = low + shift;
    const glm::ivec2 end = high + shift;
    glBlitFramebuffer(low.x, low.y, high.x, high.y, to.x, to.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Surface::Read() {
    Picture picture;
    ReadInto(picture);
    return picture;
}

void Surface::ReadInto(Picture& picture) {
    picture.width = _size.x;
    picture.height = _size.y;
    // Resizing to the same size touches nothing, so a picture read every frame costs no new pages.
    picture.pixels.resize(static_cast<size_t>(_size.x) * _size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
}

}  // namespace gl
