/*
 * Keeps two icon and label pairs in step with the controls of the menu's confirm and back actions.
 * Enabling looks both actions up, subscribes one refresh to finished rebinds and device changes,
 * and then runs it. The action tables must be filled before that, since a refresh only redraws and
 * does not look the actions up again.
 */
#include "game/core/input/confirm_back_behavior.h"

#include "engine/input/input.h"
#include "game/core/framework/level_editor.h"
#include "game/core/input/display_button_behavior.h"
#include "game/core/input/input_manager.h"

REGISTER_COMPONENT(ConfirmBackBehavior);

namespace {

// An action that was not found gives the empty glyph, which hides the icon and blanks the label.
ButtonGlyph GlyphOf(Ref<ButtonAction> action) {
    return action ? DisplayButtonBehavior::Instance()->SetDisplayInput(*action) : ButtonGlyph{};
}

}  // namespace

void ConfirmBackBehavior::Describe(Schema<ConfirmBackBehavior>& schema) {
    schema.Field("_confirmIcon", &ConfirmBackBehavior::_confirmIcon).Required();
    schema.Field("_backIcon", &ConfirmBackBehavior::_backIcon).Required();
    schema.Field("_confirmText", &ConfirmBackBehavior::_confirmText).Required();
    schema.Field("_backText", &ConfirmBackBehavior::_backText).Required();
    schema.Operation("SetDisplayInput", &ConfirmBackBehavior::SetDisplayInput);
}

void ConfirmBackBehavior::OnEnable() {
    LevelEditor& director = *LevelEditor::instance;
    _confirmAction = director.inputManager->GetUIInputAction(UIButtonEventNames::MENU_CONFIRM);
    _backAction = director.inputManager->GetUIInputAction(UIButtonEventNames::MENU_BACK);
    director.OnKeyBindingComplete.AddWhileEnabled(this, &ConfirmBackBehavior::SetDisplayInput);
    Input::OnDeviceChange().AddWhileEnabled(this, &ConfirmBackBehavior::SetDisplayInput);
    // The events report only later changes, so the present state is drawn here.
    SetDisplayInput();
}

void ConfirmBackBehavior::SetDisplayInput() {
    GlyphOf(_confirmAction).ShowOn(*_confirmIcon, *_confirmText);
    GlyphOf(_backAction).ShowOn(*_backIcon, *_backText);
}
