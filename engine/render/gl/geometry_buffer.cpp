/*
 * Keeps one draw list's vertices and indices in GL buffers and draws ranges of them as triangles.
 * The constructor records the vertex layout and both buffers in a vertex array, which Upload and
 * Draw then bind. Each upload replaces the whole of the last one, so the ranges given to Draw
 * count from the start of the latest list.
 */
#include "engine/render/gl/geometry_buffer.h"

namespace gl {
namespace {

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
}

}  // namespace

GeometryBuffer::GeometryBuffer() {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);

    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    DescribeAttribute(0, 2, offsetof(Vertex, position));
    DescribeAttribute(1, 2, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, offsetof(Vertex, color));
    DescribeAttribute(3, 2, offsetof(Vertex, local));
}

GeometryBuffer::~GeometryBuffer() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void GeometryBuffer::Upload(const DrawList& list) {
    glBindVertexArray(_array);
    // Unlike the index buffer's, this binding is not part of the vertex array, so it has to be
    // made again here.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
}

void GeometryBuffer::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    glBindVertexArray(_array);
    // With an index buffer bound, the last argument is an offset in bytes: a first index of 6
    // starts at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
}

}  // namespace gl
