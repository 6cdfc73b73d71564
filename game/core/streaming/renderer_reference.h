#pragma once

#include <string>

#include "engine/scene/schema.h"

class SpriteRenderer;
struct Sprite;

/// An empty renderer and the sprite that it waits for. An entry that stands for an atlas has no renderer.
class RendererReference {
public:
    static void Describe(Schema<RendererReference>& schema);

    RendererReference() = default;
    RendererReference(std::string name, Ref<SpriteRenderer> renderer, std::string path)
        : m_SpriteName(std::move(name)), m_SpriteRenderer(renderer), m_AssetPath(std::move(path)) {}

    const std::string& SpriteName() const { return m_SpriteName; }
    const std::string& Path() const { return m_AssetPath; }
    Ref<SpriteRenderer> Renderer() const { return m_SpriteRenderer; }

    void SetSpriteInRenderer(const Sprite* sprite) const;
    std::string ReferenceInfo() const;

private:
    std::string m_SpriteName;
    Ref<SpriteRenderer> m_SpriteRenderer;
    std::string m_AssetPath;
};
