/*
 * Keeps a selection of its own for the choice menu and moves it with the gameplay buttons and the
 * pointer. Awake looks the actions up, OnEnable binds them for as long as the object is enabled,
 * and Update selects the current choice again on each frame. Up, down and pointing go through
 * CheckSelectable, which plays the change sound, and the confirming buttons submit whatever is
 * selected.
 */
#include "game/dialogue/menu_dialog_corvane.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/cursor.h"
#include "engine/ui/button.h"
#include "game/core/input/input_event_names.h"

namespace Quellmark::Corvane::Dialogue {

REGISTER_COMPONENT(MenuDialogCorvane);

void MenuDialogCorvane::Describe(Schema<MenuDialogCorvane>& schema) {
    schema.Extends<MenuDialog>();
    schema.Field("_selectableDefault", &MenuDialogCorvane::_selectableDefault);
    schema.Field("changeEventSFX", &MenuDialogCorvane::changeEventSFX);
    schema.Field("selectEventSFX", &MenuDialogCorvane::selectEventSFX);
    schema.Status("_currentSelectable", &MenuDialogCorvane::_currentSelectable);
}

void MenuDialogCorvane::Awake() {
    MenuDialog::Awake();
    BindInputs();
}

void MenuDialogCorvane::BindInputs() {
    characterAction = FindConfirmActions();
    _upButton = FindActions({ButtonEventNames::UP});
    _downButton = FindActions({ButtonEventNames::DOWN});
}

void MenuDialogCorvane::OnEnable() {
    const auto listen = [this](const ButtonActions& actions, auto handler) {
        for (const Ref<ButtonAction>& action : actions) action->BindWhileEnabled(this, handler);
        KeepOpen(actions);
    };
    listen(characterAction, &MenuDialogCorvane::OnInteract);
    listen(_upButton, &MenuDialogCorvane::OnUp);
    listen(_downButton, &MenuDialogCorvane::OnDown);
    // With a default set, the change sound also plays each time the menu is enabled; with none,
    // the call does nothing.
    CheckSelectable(_selectableDefault.Get());
}

void MenuDialogCorvane::OnDisable() {
    // Reads and clears the flag in one step, so the cursor is hidden only if this menu had shown
    // it.
    if (std::exchange(_showedCursor, false)) Cursor::SetVisible(false);
}

void MenuDialogCorvane::Update() {
    if (Time::Delta() == 0.0f) return;
    KeepOpen(characterAction);
    // The pause menu takes the selection with it.
    if (_currentSelectable) _currentSelectable->Select();

    const Pointer& pointer = Input::PrimaryPointer();
    if (pointer.moved && !pointer.isTouch) {
        Cursor::SetVisible(true);
        _showedCursor = true;
    }
}

// The base version is not called, so autoSelectFirstButton has no effect in this menu.
void MenuDialogCorvane::OnOptionShown(Button& button) {
    button.onPointedAt.RemoveAll(this);
    button.onPointedAt.Add(this, [this, pointed = Ref<Selectable>(&button)] {
        // Pointing at the option that is already selected must not play the change sound again.
        if (pointed != _currentSelectable) CheckSelectable(pointed.Get());
    });
    // Fill has just removed this object's old click handlers, so the sound is not added twice to a
    // button that is used again.
    button.onClick.Add(this, [this] { Audio::PlayOneShot(selectEventSFX); });

    // The default is of no use while it is hidden, as it is when a menu-select canvas shows the options.
    if (button.interactable && !(_currentSelectable && _currentSelectable->IsInteractable())) {
        // Set directly and not through CheckSelectable, so that an option's appearing plays no
        // change sound.
        _currentSelectable = &button;
    }
    if (_currentSelectable) _currentSelectable->Select();
}

void MenuDialogCorvane::CheckSelectable(Selectable* selectable) {
    if (!selectable) return;
    Audio::PlayOneShot(changeEventSFX);
    _currentSelectable = selectable;
    selectable->Select();
}

void MenuDialogCorvane::OnInteract(const ButtonEventData& data) {
    if (data.currentState == InputState::PRESSED && _currentSelectable) _currentSelectable->Submit();
}

void MenuDialogCorvane::Move(const ButtonEventData& data, Vec2 direction) {
    if (data.currentState != InputState::PRESSED || !_currentSelectable) return;
    // If there is no neighbour that way, CheckSelectable ignores the null, and the selection stays
    // without a sound.
    CheckSelectable(_currentSelectable->FindNeighbour(direction));
}

}  // namespace Quellmark::Corvane::Dialogue
