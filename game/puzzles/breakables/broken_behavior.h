#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class BoxCollider;
class Objects;
class RigidBody;
class RocksBreakReset;
class SpriteRenderer;

/// A wall or a floor of loose pieces, which hold together until one chosen object enters its trigger.
class BrokenBehavior : public Component {
public:
    static void Describe(Schema<BrokenBehavior>& schema);

    void Broken();
    /// Makes it whole again, and calls off a break that is waiting.
    void ResetObject();

    /// Notes where the pieces stand now, as the places that a reset returns them to.
    void SetRigibodysRotation();
    void SetSpriteRenderer();

    /// What blocks the way while it is whole.
    Ref<BoxCollider> boxColl;

private:
    void OnLoaded() override;
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    Routine WaitTime();
    Routine ChangeColor();
    void SetBlocking(bool blocking);
    void Tint(Color color);

    Ref<Objects> parentObject;
    /// The one object that breaks it.
    Ref<Objects> objectsToBroken;
    Ref<BoxCollider> parentBoxColl;
    float waitTime = 0.0f;  // seconds

    std::vector<Ref<RigidBody>> activeRigibodyies;
    // In the world. Unless content gives them, they are noted when it wakes.
    std::vector<Vec3> rigibodyRotation;
    std::vector<Vec3> rigibodyPosition;
    Ref<RocksBreakReset> rockBreakReset;

    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    bool changeColor = false;
    Color normalColor = kWhite;
    Color darkColor = kWhite;

    /// At the break.
    DoSAction DoActionOnr;
    /// When a delayed break begins to wait.
    DoSAction DoActionAfter;
};
