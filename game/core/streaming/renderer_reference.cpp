/*
 * Hands a sprite to the renderer that waits for it, and describes the entry as text.
 */
#include "game/core/streaming/renderer_reference.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/streaming/sprite_properties.h"

void RendererReference::Describe(Schema<RendererReference>& schema) {
    schema.Field("m_SpriteName", &RendererReference::m_SpriteName);
    schema.Field("m_SpriteRenderer", &RendererReference::m_SpriteRenderer);
    schema.Field("m_AssetPath", &RendererReference::m_AssetPath);
}

void RendererReference::SetSpriteInRenderer(const Sprite* sprite) const {
    // Entries for an atlas end here, as they have nothing to fill.
    if (!m_SpriteRenderer) return;
    m_SpriteRenderer->SetSprite(sprite);
    // SpriteProperties is optional, and is told only after the renderer has its new sprite.
    if (auto* properties = m_SpriteRenderer->Get<SpriteProperties>()) properties->OnSpriteAssigned();
}

std::string RendererReference::ReferenceInfo() const {
    return fmt::format("Sprite name: {} | Sprite path: {}", m_SpriteName, m_AssetPath);
}
