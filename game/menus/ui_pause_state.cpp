/*
 * Runs the pause list, whose entries mostly lead to other states. Resuming can come from the
 * resume button, the back input or the pause action, and all three end in OnResumeButtonClick. The
 * list index outlives a visit, so coming back from a sub-screen selects the entry that led there,
 * while resuming resets it.
 */
#include "game/menus/ui_pause_state.h"

#include "game/core/framework/level_editor.h"
#include "game/core/framework/log_utils.h"
#include "game/core/save/vav_oza_test.h"
#include "game/menus/question_states.h"
#include "game/menus/settings/ui_settings_state.h"
#include "game/menus/ui_load_state.h"
#include "game/menus/ui_resume_state.h"

namespace {

constexpr float kBackDelay = 0.2f;  // seconds after opening in which going back is ignored

}  // namespace

void UIPauseState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector).Required();
    schema.Field("ResumeButton", &Data::ResumeButton).Required();
    schema.Field("LastCheckpointButton", &Data::LastCheckpointButton).Required();
    schema.Field("LoadButton", &Data::LoadButton).Required();
    schema.Field("NewGameButton", &Data::NewGameButton).Required();
    schema.Field("SettingsButton", &Data::SettingsButton).Required();
    schema.Field("SwitchAccountButton", &Data::SwitchAccountButton).Required();
    schema.Field("QuitButton", &Data::QuitButton).Required();
    schema.Field("VersionDisplay", &Data::VersionDisplay).Required();
    schema.Field("ConfirmBackPanel", &Data::ConfirmBackPanel).Required();
    schema.Field("SteamData", &Data::SteamData);
}

UIPauseState::UIPauseState(Data data, StateMachine& machine) : UIListState(machine, data.Selector), m_Data(data) {
    // Building this state needs LevelEditor::instance and its input manager to exist already.
    InitializePauseButton();
}

void UIPauseState::InitializePauseButton() {
    m_Data.PauseButton = LevelEditor::instance->inputManager->GetUIInputAction(UIButtonEventNames::MENU_PAUSE);
}

void UIPauseState::OnEnter() {
    UIState::OnEnter();
    m_Data.CanvasContainer->SetActive(true);
    // OnExit leaves these two objects shown. It is UIResumeState that hides the pair it was given
    // when play starts again.
    m_Data.VersionDisplay->SetActive(true);
    m_Data.ConfirmBackPanel->SetActive(true);
    OnClick(m_Data.ResumeButton, &UIPauseState::OnResumeButtonClick, PauseAudioController::OnResume);
    OnClick(m_Data.LoadButton, &UIPauseState::OnLoadClick);
    OnClick(m_Data.NewGameButton, &UIPauseState::OnNewGameClick);
    OnClick(m_Data.LastCheckpointButton, &UIPauseState::OnLastCheckpointClick);
    OnClick(m_Data.SettingsButton, &UIPauseState::OnSettingsClick);
    OnClick(m_Data.SwitchAccountButton, &UIPauseState::OnSwitchAccountClick);
    OnClick(m_Data.QuitButton, &UIPauseState::OnQuitClick);
    // The action may be absent, in which case the resume button and the back input still work.
    if (m_Data.PauseButton) m_Data.PauseButton->BindWhileEnabled(this, &UIPauseState::OnPauseButton);
    // The order here gives the indices that m_IndexState remembers: after a visit to the settings,
    // index 4 is selected again.
    OpenList({m_Data.ResumeButton, m_Data.LoadButton, m_Data.NewGameButton, m_Data.LastCheckpointButton,
              m_Data.SettingsButton, m_Data.SwitchAccountButton, m_Data.QuitButton});
    // Restarted on each entry, so a back press made just as the menu opens doesn't close it at
    // once.
    m_blockBack = true;
    m_TimeUnblock = 0.0f;
}

void UIPauseState::OnUpdate() {
    if (!m_blockBack) return;
    // Uses real time because UIResumeState sets the time scale to 0 on its way out. With frames of
    // 0.06 s the sum reaches 0.24 on the fourth update, and that one lifts the block.
    m_TimeUnblock += Time::RealDelta();
    m_blockBack = m_TimeUnblock <= kBackDelay;
}

void UIPauseState::OnExit() {
    UIState::OnExit();
    m_Data.CanvasContainer->SetActive(false);
}

void UIPauseState::OnBackHandler() {
    // Just the back input waits for the delay. UIState::OnBack has already played its sound by
    // then, even if the press is ignored here.
    if (!m_blockBack) OnResumeButtonClick();
}

void UIPauseState::OnPauseButton(ButtonEventData data) {
    // Other input states, such as a hold, are ignored, so one press resumes once.
    if (data.currentState == InputState::PRESSED) OnResumeButtonClick();
}

void UIPauseState::OnResumeButtonClick() {
    LogUtils::debugLog("OnResumeButtonClick");
    // Makes the next pause open on the first entry.
    m_IndexState = 0;
    m_StateMachine.ChangeState<UIResumeState>();
}

void UIPauseState::OnLoadClick() { m_StateMachine.ChangeState<UILoadState>(); }

void UIPauseState::OnLastCheckpointClick() { m_StateMachine.ChangeState<UILastCheckpoint>(); }

void UIPauseState::OnNewGameClick() { m_StateMachine.ChangeState<UINewGameState>(); }

void UIPauseState::OnSettingsClick() { m_StateMachine.ChangeState<UISettingsState>(); }

// Unlike the other entries, this one makes no change of state itself.
void UIPauseState::OnSwitchAccountClick() { VavOzaTest::SwitchAccount(); }

void UIPauseState::OnQuitClick() { m_StateMachine.ChangeState<UIQuitState>(); }
