/*
 * Measures and draws a triangle mesh whose sections use up its index list in order, from the
 * front.
 */
#include "engine/render/mesh.h"

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    return bounds;
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    sections.clear();
}

void Mesh::Draw(DrawList& list, Color tint, TextureRef fallback) const {
    if (triangles.empty()) return;
    // The vertices go in once, and every section's indices count from this base.
    const uint32_t base = list.AddVertices(vertices, tint);
    std::span<const uint32_t> rest = triangles;
    for (const Section& section : sections) {
        // A section that asks for too many gets what is left. Of 12 indices, sections of 6 and 3
        // leave 3 for the fallback.
        const size_t count = std::min<size_t>(section.indexCount, rest.size());
        // A see-through tint needs blending even on a solid section.
        list.AddIndices(section.texture, base, rest.first(count), section.opaque && tint.a >= 1.0f);
        rest = rest.subspan(count);
    }
    list.AddIndices(fallback, base, rest);
}
