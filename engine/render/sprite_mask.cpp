/*
 * Draws sprites and meshes as masks by swapping in a cut-out material before the base class adds
 * its triangles.
 */
#include "engine/render/sprite_mask.h"

REGISTER_COMPONENT(SpriteMask);
REGISTER_COMPONENT(MeshMask);

namespace {

/// What is drawn next marks the mask where it is at least `cutoff` solid, and shows nothing.
void DrawAsMask(DrawList& list, ShaderValues& values, float cutoff) {
    // Static because the draw list keeps a pointer to it after this function returns.
    static const Material cutOut{
        .shaderPath = "the mask shader",
        .shaderSource = "uniform float _Cutoff; vec4 Shade() { if (Albedo().a < _Cutoff) discard; return vec4(1); }",
    };
    values.SetFloat("_Cutoff", cutoff);
    list.style.material = &cutOut;
    // This too is kept as a pointer, so the values live in the mask component and not on the
    // stack.
    list.style.values = &values;
}

}  // namespace

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Extends<SpriteRenderer>();
    schema.Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

void SpriteMask::Draw(DrawList& list) {
    // Must come before any triangles are added, as it replaces the style they take.
    DrawAsMask(list, _shaderValues, alphaCutoff);
    if (GetSprite()) {
        SpriteRenderer::Draw(list);
    } else {
        list.AddRect({}, LocalBounds(), {}, kWhite);
    }
}

void MeshMask::Describe(Schema<MeshMask>& schema) {
    schema.Extends<MeshRenderer>();
    schema.Field("alphaCutoff", &MeshMask::alphaCutoff);
}

void MeshMask::Draw(DrawList& list) {
    DrawAsMask(list, _shaderValues, alphaCutoff);
    MeshRenderer::Draw(list);
}
