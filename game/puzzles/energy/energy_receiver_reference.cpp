/*
 * Registers the link from a range circle to its receiver, which EnergyReceiver::AddTempReference
 * follows to find neighbours.
 */
#include "game/puzzles/energy/energy_receiver_reference.h"

#include "game/puzzles/energy/energy_receiver.h"

REGISTER_COMPONENT(EnergyReceiverReference);

void EnergyReceiverReference::Describe(Schema<EnergyReceiverReference>& schema) {
    schema.Field("EnergyReceiver", &EnergyReceiverReference::EnergyReceiver).Required();
}
