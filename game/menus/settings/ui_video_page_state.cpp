/*
 * Gives the video pages their common way in and out. On entry it hides the pause backdrop, shows
 * the page and has the derived class load its value; on exit it puts the backdrop back. Both ways
 * of going back save first and then change state.
 */
#include "game/menus/settings/ui_video_page_state.h"

#include "game/menus/settings/ui_video_state.h"

void UIVideoPageState::PageData::Describe(Schema<PageData>& schema) {
    schema.Field("CanvasContainer", &PageData::CanvasContainer).Required();
    schema.Field("PauseBackground", &PageData::PauseBackground).Required();
    schema.Field("BackButton", &PageData::BackButton).Required();
}

void UIVideoPageState::OnEnter() {
    UIState::OnEnter();
    SetEntries({_setting, _page.BackButton});
    _page.PauseBackground->SetActive(false);
    _page.CanvasContainer->SetActive(true);
    OnClick(_page.BackButton, &UIVideoPageState::OnBackButton, PauseAudioController::OnBack);
    // Reads the store on each entry, so a value restored from the video menu since the last visit
    // is picked up.
    LoadData();
    SelectEntry(0);
}

void UIVideoPageState::OnExit() {
    UIState::OnExit();
    _page.PauseBackground->SetActive(true);
    _page.CanvasContainer->SetActive(false);
}

void UIVideoPageState::BackAndSave() {
    Save();
    m_StateMachine.ChangeState<UIVideoState>();
}
