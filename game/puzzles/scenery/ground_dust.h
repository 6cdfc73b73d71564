#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class SoundEmitter;

/// A puff of dust, now and then.
class GroundDust : public Component {
public:
    static void Describe(Schema<GroundDust>& schema);

private:
    void OnEnable() override;
    // A room's art is switched on and off as she comes and goes, and must not gather a timer each time.
    void OnDisable() override { CancelCalls(); }
    void AwaitPuff();
    void RandomSpawn();

    /// Seconds between two puffs.
    Vec2 randomTime{4.0f, 7.0f};
    /// Its own, if none is given.
    Ref<ParticleSystem> particles;
    Ref<SoundEmitter> sfx;
    Ref<SceneObject> enableObject;
};
