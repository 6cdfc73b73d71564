#pragma once

#include "engine/scene/component.h"

/// Holds its object at one angle.
class BlockRotateObject : public Component {
public:
    static void Describe(Schema<BlockRotateObject>& schema);

private:
    void Update() override;

    float angle = 0.0f;
    /// Against its parent's turning, as a bucket hangs level on a wheel.
    bool parentRelative = false;
};
