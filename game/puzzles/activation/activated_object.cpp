/*
 * Keeps two separate states: DoAction counts on and off calls into `_activated`, and the
 * receivers' events bring `_onEnergy` up to date. Neither feeds the other here, so a derived class
 * decides what power means to it. The events are raised only when `_activated` changes.
 */
#include "game/puzzles/activation/activated_object.h"

#include "game/core/framework/objects.h"
#include "game/puzzles/energy/energy_receiver.h"

REGISTER_COMPONENT(ActivatedObject);

void ActivatedObject::Describe(Schema<ActivatedObject>& schema) {
    using Self = ActivatedObject;
    schema.Field("_activated", &Self::_activated);
    schema.Field("activeType", &Self::activeType);
    schema.Field("energyReceiverNum", &Self::energyReceiverNum);
    schema.Field("energyReceiver", &Self::energyReceiver);
    schema.Field("energyReceiverObject", &Self::energyReceiverObject);
    schema.Field("elevator", &Self::elevator);
    schema.Field("energyReceiverFirst", &Self::energyReceiverFirst);
    schema.Field("energyReceiverObjectFirst", &Self::energyReceiverObjectFirst);
    schema.Field("DoActionOnActivate", &Self::DoActionOnActivate);
    schema.Field("DoActionOnDesactivate", &Self::DoActionOnDesactivate);
    schema.Status("_onEnergy", &Self::_onEnergy);
    schema.Operation("DoAction", &Self::DoAction);
    schema.Operation("SetReceiverPosition", &Self::SetReceiverPosition);
}

void ActivatedObject::Awake() {
    for (const Ref<Objects>& piece : energyReceiverObject) _receiverPoition.push_back(piece->Object().Position3());
}

void ActivatedObject::OnEnable() {
    for (const Ref<EnergyReceiver>& receiver : energyReceiver) {
        // A pointer to a virtual method still dispatches at the call, so a derived class that
        // overrides CheckEnergyWithReceiver, as LeverBehavior does, gets its own version called.
        if (receiver) receiver->OnEnergy.AddWhileEnabled(this, &ActivatedObject::CheckEnergyWithReceiver);
    }
}

void ActivatedObject::DoAction(bool active) {
    // With 2 calls needed, on and on give a count of 2 and switch it on, and one off gives 1 and
    // switches it off. The floor at 0 keeps a surplus off call from cancelling a later on call.
    activatedBools = std::max(activatedBools + (active ? 1 : -1), 0);
    const bool wasActivated = std::exchange(_activated, activatedBools >= energyReceiverNum);
    if (_activated != wasActivated) (active ? DoActionOnActivate : DoActionOnDesactivate).Raise(true);
}

void ActivatedObject::CheckEnergyWithReceiver(bool) {
    const auto isPowered = [](const Ref<EnergyReceiver>& receiver) { return receiver && receiver->onEnergy; };
    // The size test comes first because it keeps the end of the range inside the list. Only the
    // first `energyReceiverNum` entries are looked at, and an empty reference among them counts as
    // unpowered.
    _onEnergy = energyReceiverNum <= std::ssize(energyReceiver) &&
                std::all_of(energyReceiver.begin(), energyReceiver.begin() + std::max(energyReceiverNum, 0), isPowered);
}

void ActivatedObject::SetReceiverPosition() {
    for (size_t i = 0; i < _receiverPoition.size(); ++i) {
        energyReceiverObject[i]->Object().SetPosition3(_receiverPoition[i]);
    }
}
