/*
 * Works out by polling whether power reaches this node, and through which neighbour. Each poll
 * lists the range circles around the node, looks behind the neighbours for a source, checks the
 * result and reports a change through OnEnergy. Nodes read each other's neighbour lists and
 * SourceEnergy as their own last polls left them. ListCheckAllReceiver is scratch space, cleared
 * before each walk, that keeps walks finite on loops.
 */
#include "game/puzzles/energy/energy_receiver.h"

#include "engine/physics/physics.h"
#include "game/core/framework/lists.h"
#include "game/puzzles/containers/block_spirit.h"
#include "game/puzzles/energy/battery_object.h"
#include "game/puzzles/energy/energy_receiver_reference.h"

REGISTER_COMPONENT(EnergyReceiver);

namespace {

constexpr float kPollPeriod = 0.1f;
constexpr float kProbeRadius = 0.1f;
constexpr int kMostRangesSeen = 5;

}  // namespace

void EnergyReceiver::Describe(Schema<EnergyReceiver>& schema) {
    schema.Field("OnEnergy", &EnergyReceiver::OnEnergy);
    schema.Field("onEnergy", &EnergyReceiver::onEnergy);
    schema.Field("layerMask", &EnergyReceiver::layerMask);
    schema.Field("igoneThatCollisor", &EnergyReceiver::igoneThatCollisor);
    schema.Field("BatteryObject", &EnergyReceiver::BatteryObject);
    schema.Field("blockSpiritObject", &EnergyReceiver::blockSpiritObject);
    schema.Field("SourceEnergy", &EnergyReceiver::SourceEnergy);
    schema.Field("stop", &EnergyReceiver::stop);
    schema.Operation("StopCheckEnergy", &EnergyReceiver::StopCheckEnergy);
}

Routine EnergyReceiver::Poll() {
    while (!stop) {
        FindNeighbours();
        CheckBatteries();
        if (std::exchange(_oldEnergy, onEnergy) != onEnergy) OnEnergy.Raise(onEnergy);
        co_await Seconds(kPollPeriod);
    }
    onEnergy = false;
    _oldEnergy = false;
    OnEnergy.Raise(false);
}

void EnergyReceiver::FindNeighbours() {
    _batteryObjects.clear();
    Collider* buffer[kMostRangesSeen];
    // The buffer has room for five circles, and the node's own takes one of them if it is on a
    // searched layer.
    for (Collider* range : Physics::OverlapCircleAll(Position(), kProbeRadius, layerMask, buffer)) {
        if (igoneThatCollisor != &range->Object()) AddTempReference(range->Object());
    }
}

void EnergyReceiver::AddTempReference(const SceneObject& range) {
    const auto* reference = range.Get<EnergyReceiverReference>();
    if (reference && reference->EnergyReceiver) AddOnce(_batteryObjects, reference->EnergyReceiver);
}

bool EnergyReceiver::CheckBatterySpirits() const {
    if (BatteryObject && (BatteryObject->AreThereEnergySpirit() || BatteryObject->WithEnergyAfterLightCreature())) {
        return true;
    }
    return blockSpiritObject && blockSpiritObject->AreThereEnergySpirit();
}

void EnergyReceiver::CheckBatteries() {
    if (BatteryObject && BatteryObject->AreThereEnergySpirit()) return;

    // A source stays chosen only while it is a direct neighbour. In a chain S, A, B, node B names
    // S but sees only A, so it searches again at each poll and gets S, with A as feeder.
    if (!Contains(_batteryObjects, SourceEnergy)) SourceEnergy = nullptr;
    _feeder = SourceEnergy;
    for (const Ref<EnergyReceiver>& neighbour : _batteryObjects) {
        if (SourceEnergy) break;
        SourceEnergy = SourceBehind(*neighbour);
        if (SourceEnergy) _feeder = neighbour;
    }
    onEnergy = CheckSourceEnergy();
}

EnergyReceiver* EnergyReceiver::SourceBehind(EnergyReceiver& neighbour) {
    EnergyReceiver* source = neighbour.SourceEnergy.Get();
    // A neighbour that names this node has its power from here; taking it back could keep both lit
    // without a source.
    if (source && source != this) {
        ListCheckAllReceiver.clear();
        if (neighbour.CheckSource(*source, *this) && source->CheckSourceEnergy()) return source;
    }
    // A battery that holds a spirit still names the source it had before, which may have gone dark since.
    return neighbour.CheckBatterySpirits() ? &neighbour : nullptr;
}

bool EnergyReceiver::CheckSource(const EnergyReceiver& source, EnergyReceiver& checker) const {
    return std::ranges::any_of(_batteryObjects, [&](const Ref<EnergyReceiver>& neighbour) {
        // A node already listed is not entered again, which ends the recursion when ranges overlap
        // in a ring.
        if (!neighbour || !AddOnce(checker.ListCheckAllReceiver, neighbour)) return false;
        return neighbour == &source || neighbour->CheckSource(source, checker);
    });
}

bool EnergyReceiver::CheckSourceEnergy() {
    ListCheckAllReceiver.clear();
    // If two nodes name each other and neither is a source, the walk ends at the repeat and
    // reports no power.
    for (Ref<EnergyReceiver> node = this; node && AddOnce(ListCheckAllReceiver, node); node = node->SourceEnergy) {
        if (node->CheckBatterySpirits()) return true;
    }
    return false;
}
