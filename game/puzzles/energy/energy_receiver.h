#pragma once

#include <vector>

#include "engine/scene/component.h"

class BatteryObject;
class BlockSpirit;

/// A node of the energy network. Ten times a second it looks for the range circles that it stands in, and through
/// their owners for a source. Nobody holds the whole graph, so a change travels one node to a poll.
class EnergyReceiver : public Component {
public:
    static void Describe(Schema<EnergyReceiver>& schema);

    /// At its next poll it reports no power, and polls no more.
    void StopCheckEnergy() { stop = true; }
    /// It is itself a source.
    bool CheckBatterySpirits() const;
    /// The neighbour through which its power comes. Nothing for a source, or without power.
    EnergyReceiver* Feeder() const { return onEnergy && !CheckBatterySpirits() ? _feeder.Get() : nullptr; }

    /// Raised when `onEnergy` changes.
    SceneEvent<bool> OnEnergy;
    bool onEnergy = false;

private:
    void OnEnable() override { Restart(_poll, Poll()); }

    Routine Poll();
    void FindNeighbours();
    void AddTempReference(const SceneObject& range);
    void CheckBatteries();
    /// The source that a neighbour leads to, or nothing.
    EnergyReceiver* SourceBehind(EnergyReceiver& neighbour);
    /// Whether `source` can be reached from here. `checker` keeps the list of nodes already seen.
    bool CheckSource(const EnergyReceiver& source, EnergyReceiver& checker) const;
    bool CheckSourceEnergy();

    LayerMask layerMask;
    /// Its own range circle.
    Ref<SceneObject> igoneThatCollisor;
    // The container that it belongs to, if any.
    Ref<::BatteryObject> BatteryObject;
    Ref<BlockSpirit> blockSpiritObject;
    bool stop = false;

    Ref<EnergyReceiver> SourceEnergy;
    /// Its neighbours, as the last poll found them.
    std::vector<Ref<EnergyReceiver>> _batteryObjects;
    std::vector<Ref<EnergyReceiver>> ListCheckAllReceiver;
    Ref<EnergyReceiver> _feeder;
    bool _oldEnergy = false;
    RoutineHandle _poll;
};
