/*
 * Switches the game between running and frozen. Entering restores the time scale, play mode and
 * sound buses and hides the menu objects; leaving does the reverse and keeps the time scale in
 * LevelEditor for the next entry. The pause action is the one input bound here.
 */
#include "game/menus/ui_resume_state.h"

#include "engine/audio/audio.h"
#include "engine/platform/cursor.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"
#include "game/menus/ui_pause_state.h"

void UIResumeState::Data::Describe(Schema<Data>& schema) {
    schema.Field("Background", &Data::Background).Required();
    schema.Field("VersionDisplay", &Data::VersionDisplay).Required();
    schema.Field("ConfirmBackPanel", &Data::ConfirmBackPanel).Required();
}

UIResumeState::UIResumeState(Data data, StateMachine& machine) : UIState(machine), m_Data(data) {
    InitializePauseButton();
}

void UIResumeState::InitializePauseButton() {
    m_Data.PauseButton = LevelEditor::instance->inputManager->GetUIInputAction(UIButtonEventNames::MENU_PAUSE);
}

void UIResumeState::SetBusesPaused(bool paused) {
    for (const char* bus : {"bus:/Master/Effects", "bus:/Master/Ambience", "bus:/Master/Music"}) {
        SoundBus(bus).SetPaused(paused);
    }
}

void UIResumeState::OnEnter() {
    // Used in place of UIState::OnEnter, which would also bind the menu's confirm, back and
    // direction inputs during play.
    BeginVisit();
    Time::SetScale(LevelEditor::instance->currentResumeTimeScale);
    LevelEditor::instance->ChangePlayMode(RuntimeMode::PLAY_MODE);
    SetBusesPaused(false);
    Cursor::SetVisible(false);
    m_Data.Background->SetActive(false);
    m_Data.VersionDisplay->SetActive(false);
    m_Data.ConfirmBackPanel->SetActive(false);
    if (m_Data.PauseButton) m_Data.PauseButton->BindWhileEnabled(this, &UIResumeState::OnPauseButton);
}

void UIResumeState::OnExit() {
    UIState::OnExit();
    // Has to be read before the scale is set to 0. If play ran at 0.5, the next entry goes back to
    // 0.5; stored afterwards, it would be 0 and the game would stay frozen.
    LevelEditor::instance->currentResumeTimeScale = Time::Scale();
    Time::SetScale(0.0f);
    LevelEditor::instance->ChangePlayMode(RuntimeMode::PAUSE_MODE);
    SetBusesPaused(true);
    Cursor::SetVisible(true);
    m_Data.Background->SetActive(true);
    PauseAudioController::OnPause();
}

void UIResumeState::OnPauseButton(ButtonEventData data) {
    const LevelEditor& director = *LevelEditor::instance;
    // A press does nothing while the player is blocked or, below, dead. A missing player doesn't
    // prevent pausing.
    if (data.currentState != InputState::PRESSED || director.GetBlockPlayer()) return;
    if (director.player && director.player->IsDead()) return;
    m_StateMachine.ChangeState<UIPauseState>();
}
