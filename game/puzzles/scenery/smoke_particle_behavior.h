#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Gives one column of smoke its own colour, drift and shape.
class SmokeParticleBehavior : public Component {
public:
    static void Describe(Schema<SmokeParticleBehavior>& schema);

private:
    void Start() override;

    Ref<SpriteRenderer> spriteRenderer;
    Color color = kWhite;
    float _distortion = 0.0f;
    Vec2 _speed{0.0f};
    float _noise = 0.0f;
    float _gradientRotate = 0.0f;
    float _gradientMultiply = 0.0f;
    Vec2 _gradientOffset{0.0f};
    Vec2 _Offset{0.0f};
};
