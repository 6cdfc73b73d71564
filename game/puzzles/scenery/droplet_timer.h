#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

/// Plays the particles beside it again and again, at random.
class DropletTimer : public Component {
public:
    static void Describe(Schema<DropletTimer>& schema);

private:
    void OnLoaded() override;
    void Start() override { Spawn(); }
    void Spawn();

    /// Seconds between two drops.
    Vec2 minMaxRandom{0.0f};

    Ref<ParticleSystem> part;
};
