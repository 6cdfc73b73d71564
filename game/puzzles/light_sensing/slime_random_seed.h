#pragma once

#include "engine/scene/component.h"

/// Gives its renderer a pattern of its own, so that no two slimes move alike.
class SlimeRandomSeed : public Component {
private:
    void OnEnable() override;
};
