#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

/// Holds and shows a mesh that code builds.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const Mesh& GetMesh() const { return _mesh; }
    /// Ask again for each change, so that the bounds follow.
    Mesh& EditMesh();

    /// Its page textures the triangles that name no texture, so it should be a sprite that repeats.
    const Sprite* sprite = nullptr;

protected:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    Mesh _mesh;
    mutable std::optional<Rect> _meshBounds;
};
