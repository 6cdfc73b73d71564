#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class CheckCollision;
class RigidBody;
class SoundEmitter;
class SpriteRenderer;

/// A beam on a pivot. It is locked level until a block driven by a kinetic spirit reaches one of its sides, is then
/// free to tilt, and eases back once the blocks have left. The heroine's weight never turns it.
class SeesawBehavior : public Component {
public:
    static void Describe(Schema<SeesawBehavior>& schema);

    void ResetSeesaw();
    void SetPlataformPlayerSize(Vec2 size);
    /// Lays the colliders, the picture and the side zones out for `plataformSize`.
    void UpdatePlataformPlayerSize();
    float GetGoToDefaultDuration() const { return _goToDefaultDuration; }
    void SetTimeToGoToDefault(float duration) { _goToDefaultDuration = duration; }

private:
    using Blocks = std::vector<Ref<SceneObject>>;

    void OnEnable() override;
    void LateUpdate() override;

    void AddToRightListOnCollision(SceneObject* block) { Load(onRightCollisionList, block); }
    void AddToLeftListOnCollision(SceneObject* block) { Load(onLeftCollisionList, block); }
    void RemoveFromRightListOnCollision(SceneObject* block) { Unload(onRightCollisionList, block); }
    void RemoveFromLeftListOnCollision(SceneObject* block) { Unload(onLeftCollisionList, block); }
    void Load(Blocks& side, SceneObject* block);
    void Unload(Blocks& side, SceneObject* block);
    void CheckIfListsAreEmpty();
    Routine GoToDefault();
    void PlaceZone(CheckCollision& zone, float side);

    float _goToDefaultDuration = 1.5f;  // seconds
    Ref<RigidBody> mainCollider;
    Ref<BoxCollider> plataformCollider;
    Ref<SpriteRenderer> plataformSprite;
    /// What she stands on: it is no part of the beam's body, and only copies its angle.
    Ref<BoxCollider> plataformPlayerCollider;
    Ref<CheckCollision> rightCheckCollision;
    Ref<CheckCollision> leftCheckCollision;
    Vec2 plataformSize{0.0f};
    /// Optional: sounds as it is unlocked, and as it starts back.
    Ref<SoundEmitter> creak;

    Blocks onRightCollisionList;
    Blocks onLeftCollisionList;
    RoutineHandle _goToDefaultCoroutine;
};
