#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

/// Its sprite is not shown: it marks where the renderers of its `maskGroup` that heed masks may be seen, or may not.
/// With no sprite it is a rectangle of `size`.
class SpriteMask : public SpriteRenderer {
public:
    static void Describe(Schema<SpriteMask>& schema);

    /// The mask is where the sprite is at least this solid.
    float alphaCutoff = 0.5f;

private:
    void Draw(DrawList& list) override;
    bool IsMask() const override { return true; }

    ShaderValues _shaderValues;
};

/// A mask in the shape of a mesh that code builds, such as a skeleton's part: it follows the skeleton's skins.
class MeshMask : public MeshRenderer {
public:
    static void Describe(Schema<MeshMask>& schema);

    /// The mask is where the mesh's texture is at least this solid.
    float alphaCutoff = 0.5f;

private:
    void Draw(DrawList& list) override;
    bool IsMask() const override { return true; }

    ShaderValues _shaderValues;
};
