/*
 * Loads, checks, merges and stores the lists of actions and their control paths. Stored JSON
 * becomes a partial configuration, whose button paths are merged into a full one by action name.
 * The Populate methods then initialise the actions and fill tables with pointers into this
 * object's own lists. Those lists must therefore not grow or be replaced while the tables are in
 * use.
 */
#include "game/core/input/input_configuration_so.h"

#include "engine/input/device_layout.h"
#include "engine/scene/log.h"

namespace {

// A slot keeps its device: a keyboard slot refuses a stored pad path. An authored mouse slot is
// the exception and takes a control of any device. If either path cannot be parsed, the authored
// one stays.
bool MayReplace(std::string_view ownPath, std::string_view storedPath) {
    const std::optional<ControlPath> own = ControlPath::Parse(ownPath);
    const std::optional<ControlPath> stored = ControlPath::Parse(storedPath);
    return own && stored && (own->device == stored->device || own->device == DeviceKind::Mouse);
}

template <class Action>
ActionTable<Action> Populate(std::vector<Action>& actions, const DeviceReport& reportDevice) {
    ActionTable<Action> table;
    // The loop must run by reference, because the table keeps the address of each action.
    for (Action& action : actions) {
        action.InitializeInputAction(reportDevice);
        table.push_back(&action);
    }
    return table;
}

void ValidatePath(const std::string& path) {
    if (!ControlPath::Parse(path)) throw ContentError(fmt::format("\"{}\" is no control", path));
}

void ValidatePaths(const ButtonAction& action) { std::ranges::for_each(action.paths, ValidatePath); }

void ValidatePaths(const AxisAction& action) {
    for (const AxisConfig& pair : action.axis) {
        ValidatePath(pair.positivePath);
        ValidatePath(pair.negativePath);
    }
}

template <class Action>
void ValidateList(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        // The count includes the action itself, so 1 is the normal result and 2 means a duplicate.
        if (std::ranges::count(actions, action.actionName, &Action::actionName) > 1) {
            throw ContentError(fmt::format("two actions are named \"{}\"", action.actionName));
        }
        ValidatePaths(action);
    }
}

}  // namespace

void InputConfigurationSO::Describe(Schema<InputConfigurationSO>& schema) {
    schema.Field("buttonActions", &InputConfigurationSO::buttonActions);
    schema.Field("uiActions", &InputConfigurationSO::uiActions);
    schema.Field("axisActions", &InputConfigurationSO::axisActions);
    schema.Field("axisUIActions", &InputConfigurationSO::axisUIActions);
    schema.Field("blockRebind", &InputConfigurationSO::blockRebind);
}

InputConfigurationSO InputConfigurationSO::DeserializeFromJSON(std::string_view json) {
    try {
        const Value stored = Value::Parse(json);
        InputConfigurationSave save{FromValue<std::vector<ButtonAction>>(stored["buttonActions"])};
        // The axis list is optional, so a stored text without it still gives its button paths.
        if (const Value* axes = stored.Find("axisActions"))
            save.axisActions = FromValue<std::vector<AxisAction>>(*axes);
        return {.buttonActions = std::move(save.buttonActions), .axisActions = std::move(save.axisActions)};
    } catch (const ContentError& error) {
        // One unreadable part discards the whole text, so a half-read configuration is never
        // merged.
        Log::Warning("The stored bindings cannot be read, so the default ones are used: {}", error.what());
        return {};
    }
}

std::string InputConfigurationSO::SerializeToJSON() const { return ToValue(*this).Dump(); }

// Edits the paths in place, so pointers to the actions stay valid. Stored actions with unknown
// names are ignored, and actions that were not stored keep their paths.
void InputConfigurationSO::MergeSavedActions(const InputConfigurationSO& other) {
    for (ButtonAction& action : buttonActions) {
        const auto stored = std::ranges::find(other.buttonActions, action.actionName, &ButtonAction::actionName);
        if (stored == other.buttonActions.end()) continue;
        // Only slots that both sides have are compared. With 2 own paths and 3 stored ones,
        // indexes 0 and 1 are visited and the third is dropped, so the number of slots stays as
        // authored.
        for (size_t index = 0; index < std::min(action.paths.size(), stored->paths.size()); ++index) {
            if (MayReplace(action.paths[index], stored->paths[index])) action.paths[index] = stored->paths[index];
        }
    }
}

void InputConfigurationSO::PopulateButtonDictionary(ActionTable<ButtonAction>& gameplay,
                                                    ActionTable<ButtonAction>& menu, const DeviceReport& reportDevice) {
    gameplay = Populate(buttonActions, reportDevice);
    menu = Populate(uiActions, reportDevice);
}

void InputConfigurationSO::PopulateAxisDictionary(ActionTable<AxisAction>& gameplay, ActionTable<AxisAction>& menu,
                                                  const DeviceReport& reportDevice) {
    gameplay = Populate(axisActions, reportDevice);
    menu = Populate(axisUIActions, reportDevice);
}

// Names need to be unique only within a list, so "UP" may be both a gameplay and a menu action.
// Blocked entries have just their paths checked, as their names are not looked up here.
void InputConfigurationSO::Validate() const {
    ValidateList(buttonActions);
    ValidateList(uiActions);
    ValidateList(axisActions);
    ValidateList(axisUIActions);
    for (const ButtonAction& blocked : blockRebind) ValidatePaths(blocked);
}
