#pragma once

#include "engine/scene/component.h"

/// A node of the energy network.
class EnergyReceiver : public Component {
public:
    bool onEnergy = false;
    Event<bool> OnEnergy;
};
