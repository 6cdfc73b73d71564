#pragma once

#include "engine/scene/component.h"

/// With Ctrl, PageUp and PageDown raise and lower the time scale by 1.
class PlusTimeScale : public Component {
private:
    void Update() override;
};
