/*
 * Turns the camera's offset from this object into a signed shader vector, worked out per axis
 * every frame.
 */
#include "game/core/debug/test_z_move.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(TestZMove);

void TestZMove::Describe(Schema<TestZMove>& schema) {
    schema.Field("spriteRenderer", &TestZMove::spriteRenderer);
    schema.Field("meshRenderer", &TestZMove::meshRenderer);
    schema.Field("cam", &TestZMove::cam).Required();
    schema.Field("_maxScale", &TestZMove::_maxScale);
    schema.Field("detectValue", &TestZMove::detectValue);
}

void TestZMove::Update() {
    const Vec2 away = cam->Position() - Position();
    // The sign is split off so that distance is measured alike on both sides: a camera a full
    // detectValue.x to the left gives -1, hence -_maxScale.x.
    const Vec2 share{Sign(away.x) * Progress(std::abs(away.x), detectValue.x),
                     Sign(away.y) * Progress(std::abs(away.y), detectValue.y)};
    const Ref<Renderer> renderer = spriteRenderer ? Ref<Renderer>(spriteRenderer) : meshRenderer;
    if (renderer) renderer->values.SetVector("_Scale", _maxScale * share);
}
