#pragma once

#include "engine/scene/component.h"

/// Gives the lamp beside it one of three hues, and a flicker of its own.
class LampRandomHue : public Component {
private:
    void Start() override;
};
