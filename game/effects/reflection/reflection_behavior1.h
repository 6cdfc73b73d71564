#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// A plain mirror: lays the picture of a reflection camera on a sprite, turned, tiled and shifted.
class ReflectionBehavior1 : public Component {
public:
    static void Describe(Schema<ReflectionBehavior1>& schema);

    void EnableReflection(bool show);
    Vec2 GetOffset() const { return _Offset; }
    Vec2 GetTilling() const { return _Tilling; }

    Ref<SpriteRenderer> spriteRenderer;

protected:
    void Start() override;

private:
    bool _InvertX = false;
    bool _InvertY = false;
    /// How much of the picture the sprite spans.
    Vec2 _Tilling{0.0f};
    float _Rotation = 0.0f;  // degrees
    Vec2 _Offset{0.0f};
    bool startWithReflection = true;
};
