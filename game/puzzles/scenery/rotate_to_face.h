#pragma once

#include "engine/scene/component.h"

/// Keeps the underside of its object turned towards her.
class RotateToFace : public Component {
private:
    void Update() override { LookAt(); }
    void LookAt();
};
