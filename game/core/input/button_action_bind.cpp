/*
 * Runs one row of the rebinding menu, which shows an action's key and pad control and lets the
 * player replace either. A click on a button starts listening, and the listening ends in Rebind or
 * in a cancel, both of which go through Finish. While _currentRebinding exists the row counts as
 * listening: it starts no second rebinding and does not redraw its labels. A control already held
 * by another registered action is swapped rather than shared, and the controller's event makes the
 * other rows redraw.
 */
#include "game/core/input/button_action_bind.h"

#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/lists.h"
#include "game/core/input/display_button_behavior.h"
#include "game/core/input/input_manager.h"
#include "game/core/input/input_utility.h"

REGISTER_COMPONENT(ButtonActionBind);

namespace {

// Without a configuration nothing is blocked.
bool IsBlocked(std::string_view path) {
    const Asset<InputConfigurationSO>& configuration = DisplayButtonBehavior::Instance()->inputConfiguration;
    const auto listsPath = [&](const ButtonAction& entry) { return Contains(entry.paths, path); };
    return configuration && std::ranges::any_of(configuration->blockRebind, listsPath);
}

// Changes the stored path and the live binding together, so that what is shown and what is read
// stay the same. The index serves both because bindings are added in the order of the paths. An
// index outside the list is ignored.
void SetPath(ButtonAction& action, int index, const std::string& path) {
    if (index < 0 || index >= std::ssize(action.paths)) return;
    action.paths[index] = path;
    action.inputAction->OverrideBinding(index, path);
}

}  // namespace

void ButtonActionBind::Describe(Schema<ButtonActionBind>& schema) {
    schema.Field("cancelGamepadPath", &ButtonActionBind::cancelGamepadPath);
    schema.Field("cancelKeyboardPath", &ButtonActionBind::cancelKeyboardPath);
    schema.Field("locked", &ButtonActionBind::locked);
    schema.Field("keyboardButton", &ButtonActionBind::keyboardButton).Required();
    schema.Field("keyboardPathText", &ButtonActionBind::keyboardPathText).Required();
    schema.Field("actionNameText", &ButtonActionBind::actionNameText);
    schema.Field("gamepadButton", &ButtonActionBind::gamepadButton).Required();
    schema.Field("gamepadPathText", &ButtonActionBind::gamepadPathText).Required();
    schema.Field("gamepadImage", &ButtonActionBind::gamepadImage).Required();
    schema.Field("cancelInputImage", &ButtonActionBind::cancelInputImage).Required();
    schema.Field("cancelInputText", &ButtonActionBind::cancelInputText).Required();
    schema.Field("cancelGameobject", &ButtonActionBind::cancelGameobject).Required();
}

void ButtonActionBind::Initialize(ButtonAction& action) {
    // Set before the row is registered, since the controller reads the action of each row it
    // searches.
    _action = &action;
    m_ActionBindController = LevelEditor::instance->inputManager->GetActionBindController();
    if (m_ActionBindController) m_ActionBindController->AddBindAction(*this);
    // If the row is already live, its OnEnable ran before the controller was known and could not
    // subscribe. If it is not, OnEnable will do it later.
    if (IsLive()) FollowSwaps();
    LoadCancelKeyNames();
    UpdateBindings();
}

void ButtonActionBind::OnEnable() {
    Input::OnDeviceChange().AddWhileEnabled(this, &ButtonActionBind::UpdateBindings);
    FollowSwaps();
}

void ButtonActionBind::FollowSwaps() {
    if (!m_ActionBindController) return;
    m_ActionBindController->OnButtonRebind.AddWhileEnabled(this, &ButtonActionBind::UpdateBindings);
}

void ButtonActionBind::StartBinding() {
    keyboardButton->onClick.Add(this, &ButtonActionBind::ListenForKey);
    gamepadButton->onClick.Add(this, &ButtonActionBind::ListenForPad);
}

void ButtonActionBind::ExitBinding() {
    // Removes every click handler this row has added, which undoes StartBinding.
    keyboardButton->onClick.RemoveAll(this);
    gamepadButton->onClick.RemoveAll(this);
}

void ButtonActionBind::LoadCancelKeyNames() {
    const ControlInfo* key = InputUtility::FindControl(cancelKeyboardPath, Input::KeyboardLayout());
    _keyboardCancelDisplayName = key ? key->displayName : std::string();
}

void ButtonActionBind::UpdateBindings() {
    // The slot stays blank while a new control is awaited; a device change or another row's swap
    // must not fill it in.
    if (!_action || _currentRebinding) return;
    // Finds which index belongs to which device. With a key first and a pad control second, the
    // keyboard index is 0 and the gamepad index 1. If a device has several paths, the last one is
    // shown and rebound.
    for (int index = 0; index < std::ssize(_action->paths); ++index) {
        const std::string& path = _action->paths[index];
        if (InputUtility::IsKeyboardPath(path)) {
            _keyboardPathIndex = index;
            ShowKey(path);
        } else if (InputUtility::IsGamepadPath(path)) {
            _gamepadPathIndex = index;
            DisplayButtonBehavior::Instance()->SetGamepadDisplayInput(path).ShowOn(*gamepadImage, *gamepadPathText);
        }
    }
}

void ButtonActionBind::ShowKey(std::string_view path) {
    const ControlInfo* key = InputUtility::FindControl(path, Input::KeyboardLayout());
    // A path that the current layout cannot resolve leaves the label as it was.
    if (!key) return;
    const DisplayButton* entry = DisplayButtonBehavior::Instance()->GetDisplayButton(key->name);
    const std::string localized = entry ? entry->LocalizedName() : std::string();
    // The localized name wins; the layout's own name is used if there is no entry or its name is
    // empty.
    keyboardPathText->text = localized.empty() ? key->displayName : localized;
}

void ButtonActionBind::ResetBinding(const ButtonAction& action) {
    // The given action must hold at least two paths, the key at 0 and the pad control at 1, or
    // at() throws. They are written to the indices that UpdateBindings found in this row's own
    // action.
    SetPath(*_action, _gamepadPathIndex, action.paths.at(1));
    SetPath(*_action, _keyboardPathIndex, action.paths.at(0));
    UpdateBindings();
}

void ButtonActionBind::Clear() {
    if (_currentRebinding) _currentRebinding->Cancel();
}

void ButtonActionBind::Listen(DeviceKind device, int pathIndex) {
    // A negative index means that the action has no path for this device, so there is nothing to
    // replace.
    if (_currentRebinding || locked || pathIndex < 0) return;
    ShowCancelHint(device);
    // The action is off while listening, so the control being chosen does not also trigger it;
    // Finish turns it on again.
    _action->inputAction->Disable();
    _currentRebinding = std::make_unique<InputRebinding>(InputRebinding::Options{
        .device = device,
        .cancelPaths = {cancelKeyboardPath, cancelGamepadPath},
        .onProposed = [this, pathIndex](const std::string& path) { Guarded([&] { Rebind(pathIndex, path); }); },
        .onCanceled = [this] { Guarded([&] { Finish(false); }); },
    });
    onStartedListen.Raise(this);
}

void ButtonActionBind::ShowCancelHint(DeviceKind device) {
    Text& slot = device == DeviceKind::Keyboard ? *keyboardPathText : *gamepadPathText;
    slot.text.clear();
    if (device == DeviceKind::Gamepad) gamepadImage->Object().SetActive(false);
    cancelGameobject->SetPosition(slot.Position());
    cancelGameobject->SetActive(true);

    const InputDevice* inUse = LevelEditor::instance->inputManager->currentDevice();
    // The hint follows the device in use, not the one being rebound: clicking the pad slot while
    // on the keyboard shows the keyboard's cancel key. With no device known, the pad's control is
    // shown.
    const bool onKeyboard = inUse && inUse->Kind() == DeviceKind::Keyboard;
    const ButtonGlyph cancel = onKeyboard
                                   ? ButtonGlyph{.text = _keyboardCancelDisplayName}
                                   : DisplayButtonBehavior::Instance()->SetGamepadDisplayInput(cancelGamepadPath);
    cancel.ShowOn(*cancelInputImage, *cancelInputText);
}

void ButtonActionBind::Rebind(int pathIndex, const std::string& path) {
    // A blocked control ends the listening with the old binding kept, just as a cancel does.
    if (IsBlocked(path)) {
        Finish(false);
        return;
    }
    ButtonAction* holder = m_ActionBindController ? m_ActionBindController->GetButtonAction(path) : nullptr;
    // Swaps the controls. If this action has key A and the other has key B, choosing B gives A to
    // the other action and then B to this one. The other action must be written first, while this
    // one still holds its old path. The same index is used for both, which relies on both listing
    // their devices in the same order.
    if (holder && holder != Action()) {
        SetPath(*holder, pathIndex, _action->paths[pathIndex]);
        // This row ignores the event, as it is still listening; Finish redraws it.
        m_ActionBindController->ButtonRebinded();
    }
    SetPath(*_action, pathIndex, path);
    Finish(true);
}

void ButtonActionBind::Finish(bool successful) {
    // Must precede UpdateBindings, which does nothing while a rebinding exists and would leave the
    // slot blank.
    _currentRebinding.reset();
    _action->inputAction->Enable();
    UpdateBindings();
    cancelGameobject->SetActive(false);
    // Raised last, so the listeners find the action enabled and the row ready to listen again.
    onFinishedRebind.Raise(successful);
}
