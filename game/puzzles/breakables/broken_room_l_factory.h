#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

/// A room that collapses: its scenery falls and spins, with no physics, and is hidden after `maxTime`.
class BrokenRoomLFactory : public Component {
public:
    static void Describe(Schema<BrokenRoomLFactory>& schema);

    void PlayAnim() { StartRoutine(FallAnimCoroutine()); }

private:
    struct Faller {
        Ref<SceneObject> object;
        float delay = 0.0f;
        float gravityFactor = 0.0f;
        float spin = 0.0f;
        Vec2 velocity{0.0f};
    };

    void OnLoaded() override;

    Routine FallAnimCoroutine();
    Faller Loosen(SceneObject& object) const;
    void Drop(Faller& faller);

    std::vector<Ref<SceneObject>> fallObjects;
    std::vector<Ref<SceneObject>> desactiveObjects;
    std::vector<Ref<ParticleSystem>> partclesToPlay;

    // Each object draws its own value from these ranges.
    Vec2 minMaxDelay{0.0f};
    Vec2 minMaxGravityMult{0.0f};
    Vec2 minMaxRotation{0.0f};  // degrees a second
    float maxTime = 5.0f;

    /// Flings the objects up and away from `middlePosition`, the nearest fastest.
    bool finalAnim = false;
    Ref<SceneObject> middlePosition;
    float minXVelocity = 0.0f;
    float maxXVelocity = 0.0f;

    /// One for all the objects, so each tugs at the fall of the next.
    float _refVelocity = 0.0f;
};
