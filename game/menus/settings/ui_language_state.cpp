/*
 * Shows the name of the stored language and writes its index back on leaving. Two indices take
 * part: the current one picks the name on show, and the saved one is what BackAndSave stores.
 * LoadData sets both from the store, in the constructor and again on entry.
 */
#include "game/menus/settings/ui_language_state.h"

#include "engine/flowchart/flow_variable.h"
#include "game/menus/settings/stored_settings.h"
#include "game/menus/settings/ui_settings_state.h"
#include "game/narrative/narrative_director.h"

void UILanguageState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector).Required();
    schema.Field("LanguageButton", &Data::LanguageButton).Required();
    schema.Field("BackButton", &Data::BackButton).Required();
    schema.Field("LanguageText", &Data::LanguageText).Required();
    schema.Field("LanguageData", &Data::LanguageData).Required();
}

UILanguageState::UILanguageState(Data data, StateMachine& machine) : UIState(machine), m_Data(data) { LoadData(); }

void UILanguageState::LoadData() {
    m_SaveLanguageIndex = LoadIndex(SaveKeys::kLanguageIndex, m_Data.LanguageData->Languages.size());
    m_CurrentLanguageIndex = m_SaveLanguageIndex;
}

void UILanguageState::OnEnter() {
    UIState::OnEnter();
    SetEntries({m_Data.LanguageButton, m_Data.BackButton});
    m_Data.CanvasContainer->SetActive(true);
    OnClick(m_Data.BackButton, &UILanguageState::OnBackButtonClick, PauseAudioController::OnBack);
    // At a first start the language may be chosen after this screen is built, and going back must not undo that.
    LoadData();
    SetLanguageField();
    SelectEntry(0);
}

void UILanguageState::OnExit() {
    UIState::OnExit();
    m_Data.CanvasContainer->SetActive(false);
}

void UILanguageState::SetLanguageField() {
    // The index must lie within the list, as at() throws otherwise, and so an empty list cannot be
    // shown.
    const auto& entry = m_Data.LanguageData->Languages.at(m_CurrentLanguageIndex);
    const std::string* ownName = GlobalVariables::Get().FindAs<std::string>(entry.Language);
    // The language's own name comes from a global variable. If that is not found or is empty, the
    // enum's name stands in, so the field is not left blank.
    m_Data.LanguageText->text = ownName && !ownName->empty() ? *ownName : EnumName(entry.SystemLanguage);
}

// The screen's title, field and back texts follow the story's language of themselves.
void UILanguageState::ChangeLanguage() {
    // BackAndSave writes this index, so without the copy, leaving would store the earlier language
    // again.
    m_SaveLanguageIndex = m_CurrentLanguageIndex;
    Talewire::NarrativeDirector::Instance()->SwitchLanguage(&m_Data.LanguageData->Languages.at(m_CurrentLanguageIndex));
    SetLanguageField();
}

void UILanguageState::BackAndSave() {
    SaveStore().Set(SaveKeys::kLanguageIndex, m_SaveLanguageIndex);
    m_StateMachine.ChangeState<UISettingsState>();
}
