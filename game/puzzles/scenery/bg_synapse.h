#pragma once

#include "engine/scene/component.h"

/// The random beat of a light in the background. Nothing hangs on it: the light's own animation does the showing.
class BGSynapse : public Component {
public:
    static void Describe(Schema<BGSynapse>& schema);

private:
    void Start() override { SpawnEffect(); }
    void SpawnEffect();

    /// Seconds between two beats.
    Vec2 randomRange{10.0f, 15.0f};
};
