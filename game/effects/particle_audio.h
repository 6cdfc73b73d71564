#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class SoundEmitter;

/// Plays a sound in every frame in which a particle system gains particles: a drip, a spark.
class ParticleAudio : public Component {
public:
    static void Describe(Schema<ParticleAudio>& schema);

private:
    void Update() override;

    Ref<ParticleSystem> particles;
    Ref<SoundEmitter> sfx;
    int _lastParticles = 0;
};
