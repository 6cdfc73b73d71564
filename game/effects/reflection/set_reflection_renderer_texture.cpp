/*
 * Resizes the texture to the screen once, at the start; a later change of the screen's size is not
 * followed here.
 */
#include "game/effects/reflection/set_reflection_renderer_texture.h"

#include "engine/platform/screen.h"

REGISTER_COMPONENT(SetReflectionRendererTexture);

void SetReflectionRendererTexture::Describe(Schema<SetReflectionRendererTexture>& schema) {
    schema.Field("renderTexture", &SetReflectionRendererTexture::renderTexture);
}

void SetReflectionRendererTexture::Start() {
    const glm::ivec2 size(Screen::Size());
    renderTexture->Resize(size.x, size.y);
}
