#pragma once

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"

namespace gl {

/// A draw list's vertices and indices on the device.
class GeometryBuffer {
public:
    GeometryBuffer();
    ~GeometryBuffer();
    GeometryBuffer(const GeometryBuffer&) = delete;
    GeometryBuffer& operator=(const GeometryBuffer&) = delete;

    void Upload(const DrawList& list);
    void Draw(uint32_t firstIndex, uint32_t indexCount) const;

private:
    GLuint _array = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
};

}  // namespace gl
