#pragma once

#include "game/effects/reflection/reflection_behavior1.h"

/// A mirror whose picture can be softened, added as light, and slid by a ReflectionCameraFollowPlayer.
class ReflectionBehavior : public ReflectionBehavior1 {
public:
    static void Describe(Schema<ReflectionBehavior>& schema);

private:
    void Start() override;

    bool additive = false;
    float _blur = 0.0f;
};
