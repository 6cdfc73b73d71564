#pragma once

#include "engine/scene/component.h"
#include "game/core/input/input_configuration_so.h"
#include "game/core/input/input_event_names.h"

class ActionBindController;

/// The scene's input hub: builds the actions from the asset and the player's bindings, hands them out by name, and
/// ticks those that the run mode allows, on real time. It starts before other components, so they may look actions up
/// in their own Start, or in a handler of `onInitializedMaps` added in OnEnable.
class InputManager : public Component {
public:
    static void Describe(Schema<InputManager>& schema);

    // An unknown name is a logged error and gives nothing.
    ButtonAction* GetInputAction(std::string_view name) const;
    ButtonAction* GetUIInputAction(std::string_view name) const;
    AxisAction* GetAxisAction(std::string_view name) const;
    AxisAction* GetAxisUIAction(std::string_view name) const;
    /// The rebindable action that has this control, or nothing.
    ButtonAction* GetButtonAction(std::string_view path) const;

    /// The device whose control last started an action.
    const InputDevice* currentDevice() const { return _currentDevice; }

    /// The register of rebinding rows, on this object or below it. Its absence is a logged error.
    ActionBindController* GetActionBindController() const;

    void InitializeInputMap();
    void EnableInputs();

    /// The live configuration, which rebinding edits.
    InputConfigurationSO& GetCurrentInputConfig() { return _liveConfiguration; }
    void SaveCurrentInputConfig();
    /// Restores the authored `paths`. The caller then overrides the device layer's bindings with them.
    void ResetBindings();

    // A scene with no director calls one of these every frame.
    void UpdateDemoEnding();
    void UpdatePrologueScene();

    /// The gameplay buttons that the player may rebind.
    std::vector<ButtonAction*> characterActionsList;
    Event<> onInitializedMaps;
    Event<const InputDevice*> onChangedCurrentDevice;

private:
    void OnLoaded() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateCurrentDevice(const InputDevice* device);
    void TickMenuButtons();

    Asset<InputConfigurationSO> inputConfiguration;

    Ref<ActionBindController> m_ActionBindController;
    InputConfigurationSO _liveConfiguration;
    ActionTable<ButtonAction> _buttonActions;
    ActionTable<ButtonAction> _uiActions;
    ActionTable<AxisAction> _axisActions;
    ActionTable<AxisAction> _uiAxisActions;
    const InputDevice* _currentDevice = nullptr;
    bool _enabledInputs = false;
};
