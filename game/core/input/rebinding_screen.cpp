/*
 * Shows a row for each gameplay button and saves the bindings when the screen closes after a
 * change. The screen gives the list the live configuration, and each row edits its action there
 * directly. Rows report the start and end of listening to the list, which locks the others
 * meanwhile and remembers any success.
 */
#include "game/core/input/rebinding_screen.h"

#include "engine/scene/world.h"
#include "game/core/framework/level_editor.h"
#include "game/core/input/input_manager.h"

REGISTER_COMPONENT(ActionBindList);
REGISTER_COMPONENT(RebindingScreen);

void ActionBindList::Describe(Schema<ActionBindList>& schema) {
    schema.Field("buttonActionTemplate", &ActionBindList::buttonActionTemplate).Required();
}

void ActionBindList::Show(InputConfigurationSO* configuration) {
    // Reset here and not in Hide, because the screen reads the flag after hiding the list.
    _changeHappened = false;
    Hide();
    if (!configuration) return;
    for (ButtonAction& action : configuration->buttonActions) AddRow(action);
}

void ActionBindList::Hide() {
    for (const Ref<ButtonActionBind>& row : _actionBinds) {
        // Ends a running listen before its row is destroyed.
        row->Clear();
        row->Object().Destroy();
    }
    _actionBinds.clear();
}

void ActionBindList::AddRow(ButtonAction& action) {
    // A copy is renamed, so the shared template keeps its name. It must hold at least one object,
    // as at(0) throws otherwise.
    Prefab named = *buttonActionTemplate;
    named.objects.at(0).name = "RebindButton_" + action.actionName;
    const Ref<SceneObject> object = World::Get().Instantiate(named, &Object());
    const Ref<ButtonActionBind> row = object->Get<ButtonActionBind>();
    row->Initialize(action);
    if (row->actionNameText) row->actionNameText->text = action.displayName;
    row->onStartedListen.Add(this, &ActionBindList::OnRowListens);
    row->onFinishedRebind.Add(this, &ActionBindList::OnRowFinished);
    _actionBinds.push_back(row);
}

void ActionBindList::OnRowListens(ButtonActionBind* listening) {
    // With rows A, B and C, a listen on B locks A and C and leaves B free.
    for (const Ref<ButtonActionBind>& row : _actionBinds) row->locked = row != listening;
    onBindingHappening.Raise(true);
}

void ActionBindList::OnRowFinished(bool successful) {
    // Only ever set to true, so a cancelled listen does not undo an earlier success.
    if (successful) _changeHappened = true;
    for (const Ref<ButtonActionBind>& row : _actionBinds) row->locked = false;
    onBindingHappening.Raise(false);
}

void RebindingScreen::Describe(Schema<RebindingScreen>& schema) {
    schema.Field("bindingList", &RebindingScreen::bindingList).Required();
    schema.Field("canvasGroup", &RebindingScreen::canvasGroup).Required();
    schema.Operation("Show", &RebindingScreen::Show);
    schema.Operation("Hide", &RebindingScreen::Hide);
}

void RebindingScreen::Show() {
    bindingList->Show(&LevelEditor::instance->inputManager->GetCurrentInputConfig());
    canvasGroup->SetShown(true);
}

void RebindingScreen::Hide() {
    canvasGroup->SetShown(false);
    bindingList->Hide();
    // Saved after the list is hidden, when no row can change a binding any more. Without a
    // successful rebind nothing is written.
    if (bindingList->changeHappened()) LevelEditor::instance->inputManager->SaveCurrentInputConfig();
}
