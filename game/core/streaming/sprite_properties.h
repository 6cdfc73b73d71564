#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Keeps the drawing size of a sliced or tiled renderer, whatever sprite is streamed into it.
class SpriteProperties : public Component {
public:
    static void Describe(Schema<SpriteProperties>& schema);

    void PropertySetup();
    void OnSpriteAssigned();

private:
    SpriteRenderer& GetRenderer();

    Vec2 m_Size{0.0f};

    Ref<SpriteRenderer> m_Renderer;
};
