#pragma once

#include "engine/scene/component.h"

/// Gives the looping animation beside it a start and a speed of its own, so that neighbours do not move as one.
class AnimationOffset : public Component {
public:
    static void Describe(Schema<AnimationOffset>& schema);

private:
    void OnEnable() override;

    /// From 1 to 3: "Offset" and "Speed", then "Offset2" and "Speed2", and so on.
    int totalAnimClips = 1;
    Vec2 offsetRange{0.0f, 1.0f};
    Vec2 speedRange{0.85f, 1.25f};
};
