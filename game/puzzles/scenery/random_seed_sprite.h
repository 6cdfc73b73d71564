#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Lets a shader's "_Seed" wander from one random number to the next.
class RandomSeedSprite : public Component {
public:
    static void Describe(Schema<RandomSeedSprite>& schema);

private:
    void OnEnable() override { Restart(_wander, RandomSeed()); }
    Routine RandomSeed();

    Ref<Renderer> mesh;
    /// The rest between two changes.
    float secondsToRandomm = 0.0f;

    RoutineHandle _wander;
};
