/*
 * Draws a mesh that code fills in, and keeps its bounds until the next EditMesh.
 */
#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Field("sprite", &MeshRenderer::sprite);
}

Mesh& MeshRenderer::EditMesh() {
    // Dropped before the caller makes its change, so a reference kept for later edits leaves stale
    // bounds.
    _meshBounds.reset();
    InvalidateBounds();
    return _mesh;
}

Rect MeshRenderer::LocalBounds() const {
    if (!_meshBounds) _meshBounds = _mesh.Bounds();
    return *_meshBounds;
}

void MeshRenderer::Draw(DrawList& list) { _mesh.Draw(list, color, sprite ? sprite->page : nullptr); }
