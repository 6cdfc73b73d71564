#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class EnergyReceiver;
class Objects;

enum class ActiveTypeObject { ENERGY, LEVER, PRESSURE_PLATE };

/// The base of every mechanism that is switched on and off. It is on while enough "on" calls are outstanding, and
/// powered while all its receivers are.
class ActivatedObject : public Component {
public:
    static void Describe(Schema<ActivatedObject>& schema);

    /// An "off" call takes back one "on" call.
    virtual void DoAction(bool active);
    /// Looks at all the receivers, whichever has changed.
    virtual void CheckEnergyWithReceiver(bool onEnergy);
    /// Puts the receivers' objects back where they woke.
    void SetReceiverPosition();

    bool _activated = false;
    bool _onEnergy = false;

protected:
    void Awake() override;
    void OnEnable() override;

    ActiveTypeObject activeType = ActiveTypeObject::ENERGY;
    /// How many "on" calls, or powered receivers, it needs.
    int energyReceiverNum = 1;
    std::vector<Ref<EnergyReceiver>> energyReceiver;
    DoSAction DoActionOnActivate;
    DoSAction DoActionOnDesactivate;

private:
    std::vector<Ref<Objects>> energyReceiverObject;
    // Content may set these, but nothing depends on them.
    Ref<ActivatedObject> elevator;
    Ref<EnergyReceiver> energyReceiverFirst;
    Ref<Objects> energyReceiverObjectFirst;

    /// The outstanding "on" calls.
    int activatedBools = 0;
    std::vector<Vec3> _receiverPoition;
};
