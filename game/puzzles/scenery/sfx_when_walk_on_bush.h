#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class SoundEmitter;

/// A bush that rustles while she, or one chosen object, moves through it.
class SFXWhenWalkOnBush : public Component {
public:
    static void Describe(Schema<SFXWhenWalkOnBush>& schema);

private:
    void OnTriggerStay(Collider& other) override;
    void OnDisable() override { onPlayerCoroutine.Stop(); }
    Routine OnPlayer();
    bool IsRustlerMoving();

    Ref<SoundEmitter> sfx;
    Ref<BoxCollider> boxCollider;
    /// If set, this rustles it in her place.
    Ref<SceneObject> useThisObjectToDetectCollision;

    Vec2 _oldPosition{0.0f};
    RoutineHandle onPlayerCoroutine;
};
