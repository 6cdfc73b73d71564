/*
 * Runs the closing list of wishlist, play again and quit. Entering binds the buttons and then
 * opens the list, which selects the entry last used; play again loads a scene, while quit hands
 * over to a question state.
 */
#include "game/menus/ui_end_screen_state.h"

#include "game/core/flow/loading.h"
#include "game/menus/question_states.h"

void UIEndScreenState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector).Required();
    // Optional, since OpenStorePage does nothing without a record.
    schema.Field("SteamData", &Data::SteamData);
    schema.Field("Wishlist", &Data::Wishlist).Required();
    schema.Field("PlayAgain", &Data::PlayAgain).Required();
    schema.Field("Quit", &Data::Quit).Required();
}

void UIEndScreenState::OnEnter() {
    UIState::OnEnter();
    m_Data.CanvasContainer->SetActive(true);
    OnClick(m_Data.Wishlist, &UIEndScreenState::OnWishlistClick);
    OnClick(m_Data.PlayAgain, &UIEndScreenState::OnPlayAgainClick);
    OnClick(m_Data.Quit, &UIEndScreenState::OnQuitClick);
    OpenList({m_Data.Wishlist, m_Data.PlayAgain, m_Data.Quit});
}

void UIEndScreenState::OnPlayAgainClick() {
    // Called directly and not through the machine, which therefore still holds this state as
    // CurrentState while the scene loads.
    OnExit();
    Loading::Instance()->LoadScene("Demo_Initializer", /*withFade=*/true);
}

void UIEndScreenState::OnQuitClick() { m_StateMachine.ChangeState<UIQuitFromMenuState>(); }

void SingleButtonData::Describe(Schema<SingleButtonData>& schema) {
    schema.Field("Button", &SingleButtonData::Button).Required();
    schema.Field("NormalColor", &SingleButtonData::NormalColor);
    schema.Field("HighlightColor", &SingleButtonData::HighlightColor);
}

void UIWishlistState::OnEnter() {
    UIState::OnEnter();
    // There is no entry list here, so the button is bound by hand and nothing is selected on
    // entry.
    m_Data.Button->onClick.AddWhileEnabled(this, &UIWishlistState::OnWishlistClick);
}

void UIWishlistState::OnWishlistClick() { Log::Info("OnWishlistClick()"); }
