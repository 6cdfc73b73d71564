#pragma once

#include "engine/scene/component.h"

class EnergyReceiver;

/// Stands on a range circle and names the receiver whose range it is.
class EnergyReceiverReference : public Component {
public:
    static void Describe(Schema<EnergyReceiverReference>& schema);

    Ref<::EnergyReceiver> EnergyReceiver;
};
