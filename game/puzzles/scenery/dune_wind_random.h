#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

/// Lets the particles beside it blow in gusts.
class DuneWindRandom : public Component {
public:
    static void Describe(Schema<DuneWindRandom>& schema);

private:
    void OnLoaded() override;
    void Start() override { AwaitGust(); }
    void AwaitGust();
    void SpawnDust();
    void ResetToZero();

    /// Seconds between two gusts.
    Vec2 RandomRange{3.0f, 7.0f};
    float particleRate = 10.0f;

    Ref<ParticleSystem> part;
};
