#pragma once

#include "engine/scene/component.h"

/// Turns its object steadily.
class LoadingImageRotation : public Component {
public:
    static void Describe(Schema<LoadingImageRotation>& schema);

private:
    void Update() override;

    float speed = 5.0f;  // degrees a second
};
