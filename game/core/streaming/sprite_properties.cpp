/*
 * Records a renderer's size in PropertySetup and writes it back in OnSpriteAssigned, so the size
 * must have been recorded, or come with the scene data, before the second is called.
 */
#include "game/core/streaming/sprite_properties.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(SpriteProperties);

void SpriteProperties::Describe(Schema<SpriteProperties>& schema) {
    schema.Field("m_Size", &SpriteProperties::m_Size);
    schema.Operation("PropertySetup", &SpriteProperties::PropertySetup);
    schema.Operation("OnSpriteAssigned", &SpriteProperties::OnSpriteAssigned);
}

void SpriteProperties::PropertySetup() { m_Size = GetRenderer().Size(); }

void SpriteProperties::OnSpriteAssigned() { GetRenderer().SetSize(m_Size); }

// Looked up on first use and then kept, so neither operation depends on an earlier setup call.
SpriteRenderer& SpriteProperties::GetRenderer() {
    if (!m_Renderer) m_Renderer = Get<SpriteRenderer>();
    return *m_Renderer;
}
