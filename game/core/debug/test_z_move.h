#pragma once

#include "engine/scene/component.h"

class MeshRenderer;
class SpriteRenderer;

/// Tries out a sense of depth: it gives a shader "_Scale", which grows as the camera moves off to one side.
class TestZMove : public Component {
public:
    static void Describe(Schema<TestZMove>& schema);

private:
    void Update() override;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<MeshRenderer> meshRenderer;
    Ref<SceneObject> cam;
    /// The full offset, and the distance at which it is reached.
    Vec2 _maxScale{0.0f};
    Vec2 detectValue{0.0f};
};
