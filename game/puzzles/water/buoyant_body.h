#pragma once

#include "engine/scene/component.h"

/// Makes a body float.
class BuoyantBody : public Component {
public:
    float circlesBuoyancyScale = 1.0f;
};
