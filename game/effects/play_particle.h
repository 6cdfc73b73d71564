#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

/// A list of particle systems that events play and stop, all together or just the chosen one.
class PlayParticle : public Component {
public:
    static void Describe(Schema<PlayParticle>& schema);

    void PlayParticles();
    void PlayAllParticles();
    void StopParticle();
    void StopAllParticles();

private:
    std::vector<Ref<ParticleSystem>> particles;
    int _currentParticle = 0;
};
