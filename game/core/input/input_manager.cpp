/*
 * Builds the live actions, finds them by name or path, and advances them each frame. Start copies
 * the authored configuration, merges the stored bindings and fills four tables that point into
 * that copy. The first tick afterwards switches the actions on. Later ticks choose tables by run
 * mode, while the actions report the device they were used with. Saving and resetting work on the
 * same live copy.
 */
#include "game/core/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "game/core/framework/level_editor.h"
#include "game/core/input/action_bind_controller.h"
#include "game/core/input/persistence_manager.h"

REGISTER_COMPONENT(InputManager);

namespace {

constexpr int kBeforeItsUsers = -100;

/// Gameplay buttons that are not offered for rebinding.
constexpr std::array kIgnoredNames{ButtonEventNames::UP, ButtonEventNames::DOWN, ButtonEventNames::SKIP,
                                   ButtonEventNames::DIALOGUE_CONTINUE};

// A linear search by exact name. Callers must be ready for null, which comes with a logged error.
template <class Action>
Action* LookUp(const ActionTable<Action>& table, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(table, name, &Action::actionName);
    if (found != table.end()) return *found;
    Log::Error("UNCONFIGURED {} EVENT: {}", kind, name);
    return nullptr;
}

template <class Action>
void Tick(const ActionTable<Action>& table) {
    for (Action* action : table) action->UpdateInputState(Time::RealDelta());
}

template <class Action>
void SwitchOn(const ActionTable<Action>& table) {
    for (Action* action : table) action->inputAction->Enable();
}

// Compares whole path texts, so one common path is enough, and two empty lists share nothing.
bool ShareAControl(const ButtonAction& a, const ButtonAction& b) {
    return std::ranges::find_first_of(a.paths, b.paths) != a.paths.end();
}

}  // namespace

void InputManager::Describe(Schema<InputManager>& schema) {
    schema.ExecutionOrder(kBeforeItsUsers);
    schema.Field("inputConfiguration", &InputManager::inputConfiguration).Required();
    schema.Status("currentDevice", [](const InputManager& self) {
        // Before the input map is built there is no device, and the keyboard is reported.
        return self._currentDevice ? self._currentDevice->Kind() : DeviceKind::Keyboard;
    });
    schema.Operation("ResetBindings", &InputManager::ResetBindings);
    schema.Operation("SaveCurrentInputConfig", &InputManager::SaveCurrentInputConfig);
}

void InputManager::OnLoaded() {
    if (inputConfiguration) inputConfiguration->Validate();
}

void InputManager::Awake() { m_ActionBindController = Object().GetInChildren<ActionBindController>(); }

ActionBindController* InputManager::GetActionBindController() const {
    if (!m_ActionBindController) {
        Log::Error("Adiciona o componente ActionBindController como filho do InputManager por gentileza");
    }
    return m_ActionBindController.Get();
}

void InputManager::Start() { InitializeInputMap(); }

void InputManager::Update() {
    if (!LevelEditor::instance) return;
    if (!_enabledInputs) EnableInputs();
    // Menu buttons tick in play mode too, or the pause action could not open the menu from the
    // game.
    TickMenuButtons();
    if (LevelEditor::instance->currentRuntimeMode == RuntimeMode::PLAY_MODE) {
        Tick(_buttonActions);
        Tick(_axisActions);
    } else {
        Tick(_uiAxisActions);
    }
}

void InputManager::UpdateDemoEnding() {
    if (!_enabledInputs) EnableInputs();
    TickMenuButtons();
    Tick(_uiAxisActions);
}

void InputManager::UpdatePrologueScene() {
    if (!_enabledInputs) EnableInputs();
    Tick(_buttonActions);
}

// Escape both pauses and goes back. Were both actions told, it would close the menu that it had just opened.
void InputManager::TickMenuButtons() {
    // The first pressed action with handlers, in table order, claims its controls for this frame.
    const ButtonAction* tookThePress = nullptr;
    for (ButtonAction* action : _uiActions) {
        if (action->WasPressedThisFrame()) {
            // Skipping the update keeps the second action from being told of the press.
            if (tookThePress && ShareAControl(*tookThePress, *action)) continue;
            // An action without handlers claims nothing. If BACK comes first on Escape but nobody
            // listens to it, PAUSE still gets the press.
            if (!tookThePress && action->HasHandlers()) tookThePress = action;
        }
        action->UpdateInputState(Time::RealDelta());
    }
}

void InputManager::InitializeInputMap() {
    // Works on a copy, so the asset keeps the authored paths that ResetBindings goes back to.
    // Calling this again replaces the lists, so raw action pointers obtained earlier must be
    // looked up anew.
    _liveConfiguration = InputConfigurationSO(*inputConfiguration);
    if (std::string stored; PersistenceManager::Get().LoadInputConfig(stored)) {
        // Merged before the tables are populated, so that the actions are initialised with the
        // player's paths already in place.
        _liveConfiguration.MergeSavedActions(InputConfigurationSO::DeserializeFromJSON(stored));
    }

    const DeviceReport report = [this](const InputDevice* device) { UpdateCurrentDevice(device); };
    _liveConfiguration.PopulateButtonDictionary(_buttonActions, _uiActions, report);
    _liveConfiguration.PopulateAxisDictionary(_axisActions, _uiAxisActions, report);
    // Makes the next tick call EnableInputs for the newly initialised actions.
    _enabledInputs = false;
    // Until an action reports a device, a connected pad is assumed to be the one in use. No change
    // event is raised for this.
    _currentDevice = Input::Gamepad() ? Input::Gamepad() : &Input::Keyboard();

    // Only this copy of the pointers is filtered; the ignored buttons stay in the gameplay table
    // and still tick.
    characterActionsList = _buttonActions;
    std::erase_if(characterActionsList,
                  [](const ButtonAction* action) { return std::ranges::count(kIgnoredNames, action->actionName) > 0; });
    // Raised last, so that handlers can already look up actions and read the current device.
    onInitializedMaps.Raise();
}

void InputManager::EnableInputs() {
    SwitchOn(_buttonActions);
    // Menu buttons have a switch of their own besides that of the device action, and both are
    // turned on.
    for (ButtonAction* action : _uiActions) action->SetEnabled(true);
    SwitchOn(_uiActions);
    SwitchOn(_axisActions);
    SwitchOn(_uiAxisActions);
    _enabledInputs = true;
}

ButtonAction* InputManager::GetInputAction(std::string_view name) const {
    return LookUp(_buttonActions, name, "INPUT");
}

ButtonAction* InputManager::GetUIInputAction(std::string_view name) const {
    return LookUp(_uiActions, name, "UI INPUT");
}

AxisAction* InputManager::GetAxisAction(std::string_view name) const { return LookUp(_axisActions, name, "AXIS"); }

AxisAction* InputManager::GetAxisUIAction(std::string_view name) const {
    return LookUp(_uiAxisActions, name, "AXIS UI");
}

// Searches the rebindable buttons only, so a control used by SKIP alone gives null.
ButtonAction* InputManager::GetButtonAction(std::string_view path) const {
    for (ButtonAction* action : characterActionsList) {
        if (std::ranges::count(action->paths, path) > 0) return action;
    }
    return nullptr;
}

void InputManager::SaveCurrentInputConfig() {
    PersistenceManager::Get().SaveInputConfig(_liveConfiguration.SerializeToJSON());
}

void InputManager::ResetBindings() { _liveConfiguration.MergeSavedActions(*inputConfiguration); }

void InputManager::UpdateCurrentDevice(const InputDevice* device) {
    // Reports without a device and repeats are dropped, so listeners hear only of a real change.
    if (!device || device == _currentDevice) return;
    _currentDevice = device;
    onChangedCurrentDevice.Raise(device);
}
