#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/input/axis_action.h"
#include "game/core/input/button_action.h"

/// Actions to be found by name, in the order of the configuration that owns them.
template <class Action>
using ActionTable = std::vector<Action*>;

/// The game's actions and their controls: a data asset, and also the form in which the player's bindings are stored.
class InputConfigurationSO {
public:
    /// What is read of the stored bindings.
    struct InputConfigurationSave {
        std::vector<ButtonAction> buttonActions;
        std::vector<AxisAction> axisActions;
    };

    static void Describe(Schema<InputConfigurationSO>& schema);

    /// A text that cannot be read gives a warning and an empty configuration, which merges as nothing.
    static InputConfigurationSO DeserializeFromJSON(std::string_view json);
    std::string SerializeToJSON() const;

    /// Takes over the other's gameplay buttons' paths, by name and index, where they name a control of the same device.
    void MergeSavedActions(const InputConfigurationSO& other);

    // Each initialises the actions that it lists.
    void PopulateButtonDictionary(ActionTable<ButtonAction>& gameplay, ActionTable<ButtonAction>& menu,
                                  const DeviceReport& reportDevice);
    void PopulateAxisDictionary(ActionTable<AxisAction>& gameplay, ActionTable<AxisAction>& menu,
                                const DeviceReport& reportDevice);

    std::vector<ButtonAction>& GetButtonActions() { return buttonActions; }

    /// Throws ContentError for a name used twice in one list, or a path that names no control.
    void Validate() const;

    std::vector<ButtonAction> buttonActions;
    std::vector<ButtonAction> uiActions;
    std::vector<AxisAction> axisActions;
    std::vector<AxisAction> axisUIActions;
    /// Their paths are the controls that rebinding refuses.
    std::vector<ButtonAction> blockRebind;
};
