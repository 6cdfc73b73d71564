/*
 * Steps through the screen modes and applies each one to the display as it is reached. The
 * constructor reads the stored index once and starts the stepping from there. Confirm and back
 * both leave through OnBackHandler, which returns to the video settings. The mode text is lit and
 * shown only between OnEnter and OnExit.
 */
#include "game/menus/settings/ui_screen_mode_state.h"

#include "game/menus/settings/stored_settings.h"
#include "game/menus/settings/ui_video_state.h"

void UIScreenModeState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector);
    schema.Field("ScreenModeButton", &Data::ScreenModeButton).Required();
    schema.Field("TitleText", &Data::TitleText);
    schema.Field("ScreenModeText", &Data::ScreenModeText).Required();
    schema.Field("LeftArrow", &Data::LeftArrow);
    schema.Field("RightArrow", &Data::RightArrow);
    schema.Field("NormalColor", &Data::NormalColor);
    schema.Field("HighlightColor", &Data::HighlightColor);
    schema.Field("ScreenModeData", &Data::ScreenModeData).Required();
}

UIScreenModeState::UIScreenModeState(Data data, StateMachine& machine)
    : UIState(machine),
      m_Data(data),
      m_SavedModeIndex(data.ScreenModeData->StoredIndex()),
      m_CurrentModeIndex(m_SavedModeIndex) {}

void UIScreenModeState::OnEnter() {
    UIState::OnEnter();
    SetEntries({m_Data.ScreenModeButton});
    m_Data.CanvasContainer->SetActive(true);
    m_Data.ScreenModeText->Object().SetActive(true);
    m_Data.ScreenModeText->color = m_Data.HighlightColor;
    SelectEntry(0);
}

void UIScreenModeState::OnExit() {
    UIState::OnExit();
    m_Data.ScreenModeText->Object().SetActive(false);
    m_Data.ScreenModeText->color = m_Data.NormalColor;
}

void UIScreenModeState::OnConfirm(ButtonEventData data) {
    // Reacts to the press alone, so that other states of the same button do not leave the screen a
    // second time.
    if (data.currentState == InputState::PRESSED) OnBackHandler();
}

void UIScreenModeState::OnBackHandler() {
    // Writes the index read at construction, as Step moves only m_CurrentModeIndex.
    SaveStore().Set(SaveKeys::kScreenModeIndex, m_SavedModeIndex);
    m_StateMachine.ChangeState<UIVideoState>();
}

void UIScreenModeState::Step(int step) {
    const std::vector<ScreenModes>& modes = m_Data.ScreenModeData->m_ScreenModes;
    const int index = m_CurrentModeIndex + step;
    // The list does not wrap: a step past either end changes nothing and does not touch the
    // display.
    if (index < 0 || index >= std::ssize(modes)) return;
    m_CurrentModeIndex = index;
    modes[index].ApplyToDisplay();
}
