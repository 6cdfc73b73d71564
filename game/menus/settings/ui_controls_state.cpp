/*
 * Runs the rebinding screen as one flat list of ten entries: slots 0 to 7 in rows of two, then
 * restore at 8 and back at 9. The constructor ties the rows to their actions, and OnEnter lists
 * the slots in the order that Rows() gives. A row reports when it starts and stops listening, and
 * SetListening holds the menu still in between. The input manager is told to save in OnExit, once
 * the rows have stopped listening.
 */
#include "game/menus/settings/ui_controls_state.h"

#include "game/core/framework/level_editor.h"
#include "game/menus/settings/ui_settings_state.h"

namespace {

constexpr int kSlotsInRow = 2;
constexpr int kRestoreEntry = 8;  // and so the number of slots
// Must keep the order of Rows(), because the constructor pairs the two by index. Swapping two
// entries here alone would tie a row to the other's action.
constexpr std::array kRowActions{ButtonEventNames::JUMP, ButtonEventNames::INTERACT,
                                 ButtonEventNames::SPIRIT_PUT_ABSORB, ButtonEventNames::SPIRIT_ROTATE_RIGHT};

}  // namespace

void UIControlsState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector).Required();
    schema.Field("RestoreButton", &Data::RestoreButton).Required();
    schema.Field("BackButton", &Data::BackButton).Required();
    schema.Field("ButtonActionBindJump", &Data::ButtonActionBindJump).Required();
    schema.Field("ButtonActionBindInteract", &Data::ButtonActionBindInteract).Required();
    schema.Field("ButtonActionBindAbsorbSpirit", &Data::ButtonActionBindAbsorbSpirit).Required();
    schema.Field("ButtonActionBindChangeSpirit", &Data::ButtonActionBindChangeSpirit).Required();
    schema.Field("SelectorRight", &Data::SelectorRight).Required();
    schema.Field("SelectorLeft", &Data::SelectorLeft).Required();
    schema.Field("Highlight", &Data::Highlight).Required();
    schema.Field("NormalColor", &Data::NormalColor);
    schema.Field("HighlightColor", &Data::HighlightColor);
    schema.Field("SelectorTexts", &Data::SelectorTexts).Required();
    schema.Field("BindingTexts", &Data::BindingTexts).Required();
}

UIControlsState::UIControlsState(Data data, StateMachine& machine)
    : UIState(machine), m_Data(std::move(data)), m_InputManager(LevelEditor::instance->inputManager) {
    for (size_t row = 0; row < kRowActions.size(); ++row) {
        // Rows() reads m_Data, as the data parameter has been moved from by now. A null action
        // leaves its row without Initialize.
        if (ButtonAction* action = m_InputManager->GetInputAction(kRowActions[row])) Rows()[row]->Initialize(*action);
    }
}

std::array<Ref<ButtonActionBind>, 4> UIControlsState::Rows() const {
    return {m_Data.ButtonActionBindJump, m_Data.ButtonActionBindInteract, m_Data.ButtonActionBindAbsorbSpirit,
            m_Data.ButtonActionBindChangeSpirit};
}

void UIControlsState::OnEnter() {
    UIState::OnEnter();
    m_Data.CanvasContainer->SetActive(true);
    OnClick(m_Data.RestoreButton, &UIControlsState::OnRestoreButton);
    OnClick(m_Data.BackButton, &UIControlsState::OnBackButtonClick, PauseAudioController::OnBack);

    std::vector<Ref<Selectable>> entries;
    for (const Ref<ButtonActionBind>& row : Rows()) {
        // Row r gets entries 2r and 2r + 1, key before pad. BindingTexts must follow the same
        // order, since OnSelectHandler looks it up by entry.
        entries.insert(entries.end(), {row->keyboardButton, row->gamepadButton});
        row->StartBinding();
        row->onStartedListen.AddWhileEnabled(this, &UIControlsState::OnBindingStart);
        row->onFinishedRebind.AddWhileEnabled(this, &UIControlsState::OnBindingEnd);
        row->UpdateBindings();
    }
    entries.insert(entries.end(), {m_Data.RestoreButton, m_Data.BackButton});
    SetEntries(std::move(entries));
    SelectEntry(0);
}

void UIControlsState::OnExit() {
    for (const Ref<ButtonActionBind>& row : Rows()) {
        // The pointer can leave the screen while a row still listens.
        row->Clear();
        row->ExitBinding();
    }
    UIState::OnExit();
    m_Data.CanvasContainer->SetActive(false);
    m_InputManager->SaveCurrentInputConfig();
}

void UIControlsState::OnUpHandler() {
    // A slot goes up a whole row, so 5 goes to 3. Restore and back go up by one, so 8 reaches 7.
    // From the top row both columns ask for -1: 0 - 1 and 1 - 2.
    const bool byRow = m_Index > 0 && m_Index < kRestoreEntry;
    SelectEntry(m_Index - (byRow ? kSlotsInRow : 1));
}

// Slot 7 steps by one, so that both slots of the last row reach restore: 6 + 2 and 7 + 1 are 8.
void UIControlsState::OnDownHandler() { SelectEntry(m_Index + (m_Index < kRestoreEntry - 1 ? kSlotsInRow : 1)); }

// With two columns, left and right both mean the other slot of the row: 4 goes to 5, and 5 to 4.
// Restore and back stay where they are.
void UIControlsState::HorizontalMove() {
    if (m_Index < kRestoreEntry) SelectEntry(m_Index % kSlotsInRow == 0 ? m_Index + 1 : m_Index - 1);
}

void UIControlsState::OnSelectHandler() {
    SetNormalColorSelectorTexts();
    for (const Ref<Image>& marker : {m_Data.SelectorLeft, m_Data.SelectorRight}) {
        marker->Object().SetActive(false);
        // Restore and back have no binding text, and at() would throw for them, so both markers
        // stay hidden there.
        if (m_Index >= kRestoreEntry) continue;
        ShowMarker(*Ref(marker->Get<RectTransform>()), m_Data.BindingTexts.at(m_Index)->Object());
    }

    m_Data.Selector->Object().SetActive(false);
    if (m_Index > kRestoreEntry) return;
    // Integer division finds the caption: slots 6 and 7 share 3, and restore gets 8 / 2 = 4. Back
    // would also give 4, which is why it has returned above.
    Text& caption = *m_Data.SelectorTexts.at(m_Index / kSlotsInRow);
    caption.color = m_Data.HighlightColor;
    ShowMarker(*m_Data.Selector, caption.Object(), kBesideLabel);
}

void UIControlsState::SetNormalColorSelectorTexts() {
    for (const Ref<Text>& caption : m_Data.SelectorTexts) caption->color = m_Data.NormalColor;
}

void UIControlsState::OnBindingStart() {
    PauseAudioController::OnHorizontal();
    SetListening(true);
}

void UIControlsState::OnBindingEnd(bool successful) {
    successful ? PauseAudioController::OnConfirm() : PauseAudioController::OnBack();
    // Ends the suspension before the event is raised, so its listeners run with the menu usable
    // again.
    SetListening(false);
    LevelEditor::instance->OnKeyBindingComplete.Raise();
    CheckSelectable(m_CurrentSelectable);
}

// Calls must come in pairs, true and then false, with the selection unmoved in between. Otherwise
// the second call would free another selectable and leave the first one off.
void UIControlsState::SetListening(bool listening) {
    _inputSuspended = listening;
    m_CurrentSelectable->interactable = !listening;
    for (const Ref<ButtonActionBind>& row : Rows()) row->locked = listening;
    m_Data.SelectorLeft->overrideSprite = listening ? m_Data.Highlight : nullptr;
    m_Data.SelectorRight->overrideSprite = listening ? m_Data.Highlight : nullptr;
}

void UIControlsState::OnRestoreButton() {
    m_InputManager->ResetBindings();
    for (const Ref<ButtonActionBind>& row : Rows()) {
        if (const ButtonAction* action = row->Action()) row->ResetBinding(*action);
    }
}

void UIControlsState::OnBackButtonClick() { m_StateMachine.ChangeState<UISettingsState>(); }
