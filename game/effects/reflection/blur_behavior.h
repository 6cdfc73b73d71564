#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

class SpriteRenderer;

/// Shows a camera's picture on a sprite, blurred and tinted.
class BlurBehavior : public Component {
public:
    static void Describe(Schema<BlurBehavior>& schema);

    Vec2 GetTilling() const { return _Tilling; }

    Ref<SpriteRenderer> spriteRenderer;

private:
    void Start() override;

    /// With none it shows its material's, which a BlurCameraBehavior makes.
    std::shared_ptr<RenderTexture> renderTexture;
    float blurValue = 0.0f;
    /// How much of the picture the sprite spans.
    Vec2 _Tilling{0.0f};
    Vec2 _Offset{0.0f};
    Color _Color = kWhite;
};
