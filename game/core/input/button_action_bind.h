#pragma once

#include <memory>

#include "engine/input/input_rebinding.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/input/action_bind_controller.h"
#include "game/core/input/button_action.h"

/// One row of a rebinding screen: shows an action's key and pad control, and listens for a new one. A control that
/// another row has is swapped with it. The change lasts beyond the scene only if the screen stores it.
class ButtonActionBind : public Component {
public:
    static void Describe(Schema<ButtonActionBind>& schema);

    void Initialize(ButtonAction& action);
    ButtonAction* Action() const { return _action.Get(); }

    // Between these two, a click on either button starts listening.
    void StartBinding();
    void ExitBinding();

    void UpdateBindings();
    /// Gives the device layer the paths of `action`.
    void ResetBinding(const ButtonAction& action);
    /// Cancels a running listen.
    void Clear();

    /// Another row is listening.
    bool locked = false;
    Ref<Button> keyboardButton;
    Ref<Button> gamepadButton;
    Ref<Text> actionNameText;

    Event<ButtonActionBind*> onStartedListen;
    /// Once for each listen, with whether it gave a new binding.
    Event<bool> onFinishedRebind;

private:
    void OnEnable() override;
    void OnDestroy() override { _currentRebinding.reset(); }

    void FollowSwaps();
    void LoadCancelKeyNames();
    void ShowKey(std::string_view path);
    void ListenForKey() { Listen(DeviceKind::Keyboard, _keyboardPathIndex); }
    void ListenForPad() { Listen(DeviceKind::Gamepad, _gamepadPathIndex); }
    void Listen(DeviceKind device, int pathIndex);
    void ShowCancelHint(DeviceKind device);
    void Rebind(int pathIndex, const std::string& path);
    void Finish(bool successful);

    std::string cancelGamepadPath = "<Gamepad>/Start";
    std::string cancelKeyboardPath = "<Keyboard>/Escape";
    Ref<Text> keyboardPathText;
    Ref<Text> gamepadPathText;
    Ref<Image> gamepadImage;
    Ref<Image> cancelInputImage;
    Ref<Text> cancelInputText;
    Ref<SceneObject> cancelGameobject;

    Ref<ActionBindController> m_ActionBindController;
    Ref<ButtonAction> _action;
    std::string _keyboardCancelDisplayName;
    int _keyboardPathIndex = -1;
    int _gamepadPathIndex = -1;
    std::unique_ptr<InputRebinding> _currentRebinding;
};
