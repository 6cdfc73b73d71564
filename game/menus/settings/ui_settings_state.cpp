/*
 * Routes the player from the settings list to the video, audio and language screens, or back to
 * the pause menu. OnEnter shows the canvas, binds the buttons and then opens the list, whose order
 * is that of the array passed to OpenList. Each handler does little more than ask the state
 * machine for the next state.
 */
#include "game/menus/settings/ui_settings_state.h"

#include "game/menus/settings/ui_audio_state.h"
#include "game/menus/settings/ui_controls_state.h"
#include "game/menus/settings/ui_language_state.h"
#include "game/menus/settings/ui_video_state.h"
#include "game/menus/ui_pause_state.h"

void UISettingsState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector).Required();
    // The key and the member share this spelling with three t's, and OnEnter uses the member too,
    // so a rename has to cover them all.
    schema.Field("VideoButtton", &Data::VideoButtton).Required();
    schema.Field("AudioButton", &Data::AudioButton).Required();
    schema.Field("LanguageButton", &Data::LanguageButton).Required();
    schema.Field("BackButton", &Data::BackButton).Required();
}

void UISettingsState::OnEnter() {
    UIState::OnEnter();
    m_Data.CanvasContainer->SetActive(true);
    OnClick(m_Data.VideoButtton, &UISettingsState::OnVideoButttonClick);
    OnClick(m_Data.AudioButton, &UISettingsState::OnAudioButtonClick);
    OnClick(m_Data.LanguageButton, &UISettingsState::OnLanguageButtonClick);
    OnClick(m_Data.BackButton, &UISettingsState::OnBackButtonClick, PauseAudioController::OnBack);
    OpenList({m_Data.VideoButtton, m_Data.AudioButton, m_Data.LanguageButton, m_Data.BackButton});
}

void UISettingsState::OnExit() {
    UIState::OnExit();
    m_Data.CanvasContainer->SetActive(false);
}

void UISettingsState::OnVideoButttonClick() { m_StateMachine.ChangeState<UIVideoState>(); }

void UISettingsState::OnAudioButtonClick() { m_StateMachine.ChangeState<UIAudioState>(); }

void UISettingsState::OnLanguageButtonClick() { m_StateMachine.ChangeState<UILanguageState>(); }

void UISettingsState::OnControlsButtonClick() { m_StateMachine.ChangeState<UIControlsState>(); }

void UISettingsState::OnBackButtonClick() {
    // Only the way back to the pause menu resets this index. Going to one of the other screens
    // leaves it as it is.
    m_IndexState = 0;
    m_StateMachine.ChangeState<UIPauseState>();
}
