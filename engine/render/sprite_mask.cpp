#include "engine/render/sprite_mask.h"

REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Extends<SpriteRenderer>();
    schema.Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

void SpriteMask::Draw(DrawList& list) {
    static const Material cutOut{
        .shaderPath = "the mask shader",
        .shaderSource = "uniform float _Cutoff; vec4 Shade() { if (Albedo().a < _Cutoff) discard; return vec4(1); }",
    };
    _shaderValues.SetFloat("_Cutoff", alphaCutoff);
    list.style.material = &cutOut;
    list.style.values = &_shaderValues;
    if (GetSprite()) {
        SpriteRenderer::Draw(list);
    } else {
        list.AddRect({}, LocalBounds(), {}, kWhite);
    }
}
