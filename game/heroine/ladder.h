#pragma once

#include "engine/scene/component.h"

class BoxCollider;

/// Marks a box on the layer "Ladder" as climbable. Its origin must be its middle: that tells the top from the foot.
class Ladder : public Component {
public:
    static void Describe(Schema<Ladder>& schema);

    Ref<BoxCollider> cc;
    /// It goes on through ground under her feet, or over her head.
    bool canGoDown = false;
    bool canGoUp = false;

private:
    void OnLoaded() override;
};
