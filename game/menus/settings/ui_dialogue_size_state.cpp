/*
 * Keeps the sample panel's scale equal to the slider's value and stores that value on leaving.
 * LoadData runs at building and again on entry, through the base class. Left and right move the
 * slider by a fixed step.
 */
#include "game/menus/settings/ui_dialogue_size_state.h"

#include "game/menus/settings/stored_settings.h"

REGISTER_COMPONENT(UIDialogueSize);

namespace {

constexpr float kSizeStep = 0.05f;

}  // namespace

void UIDialogueSizeState::Data::Describe(Schema<Data>& schema) {
    schema.Extends<PageData>();
    schema.Field("DialoguePanel", &Data::DialoguePanel).Required();
    schema.Field("SizeSlider", &Data::SizeSlider).Required();
}

UIDialogueSizeState::UIDialogueSizeState(Data data, StateMachine& machine)
    : UIVideoPageState(data, data.SizeSlider, machine), m_Data(data) {
    LoadData();
}

void UIDialogueSizeState::OnEnter() {
    UIVideoPageState::OnEnter();
    m_Data.SizeSlider->onValueChanged.AddWhileEnabled(this, &UIDialogueSizeState::OnSizeChange);
}

void UIDialogueSizeState::LoadData() {
    m_Data.SizeSlider->SetValue(SaveStore().Get(SaveKeys::kDialogueSize, kDefaultDialogueSize));
    // Called directly because OnEnter adds the listener only after the base has loaded the value.
    OnSizeChange(m_Data.SizeSlider->GetValue());
}

void UIDialogueSizeState::Save() { SaveStore().Set(SaveKeys::kDialogueSize, m_Data.SizeSlider->GetValue()); }

void UIDialogueSizeState::OnRightHandler() { Slide(kSizeStep); }

void UIDialogueSizeState::OnLeftHandler() { Slide(-kSizeStep); }
