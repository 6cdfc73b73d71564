/*
 * Implements the yes or no screens and what each does on "yes": load the game scene, reset the
 * save first, or fade and quit. The base class handles the choice, its colours and the listeners,
 * and leaves the action to Proceed. "No" goes back to the screen that asked.
 */
#include "game/menus/question_states.h"

#include "game/core/fade/fade_controller.h"
#include "game/core/flow/loading.h"
#include "game/core/save/save_manager.h"
#include "game/menus/ui_end_screen_state.h"
#include "game/menus/ui_pause_state.h"

namespace {

constexpr float kQuitFadeTime = 1.5f;

}  // namespace

void UIQuestionState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("YesButton", &Data::YesButton).Required();
    schema.Field("YesDetail", &Data::YesDetail).Required();
    schema.Field("NoButton", &Data::NoButton).Required();
    schema.Field("NoDetail", &Data::NoDetail).Required();
    schema.Field("NormalColor", &Data::NormalColor);
    schema.Field("HighlightColor", &Data::HighlightColor);
}

void UIQuestionState::OnEnter() {
    UIState::OnEnter();
    m_Data.CanvasContainer->SetActive(true);
    OnClick(m_Data.NoButton, &UIQuestionState::OnNoButtonClick, PauseAudioController::OnBack);
    OnClick(m_Data.YesButton, &UIQuestionState::OnYesButtonClick);
    // Pointing at an answer selects it, just as left and right do. The lambda keeps its own copy
    // of the Ref, since the list is gone after the loop.
    for (const Ref<Button>& answer : {m_Data.YesButton, m_Data.NoButton}) {
        answer->onPointedAt.AddWhileEnabled(this, [this, answer] { CheckSelectable(answer); });
    }
    CheckSelectable(m_Data.NoButton);
}

void UIQuestionState::OnExit() {
    UIState::OnExit();
    m_Data.CanvasContainer->SetActive(false);
}

void UIQuestionState::OnSelectHandler() {
    // Whatever is not "yes" is shown as "no", so exactly one answer is highlighted.
    const bool yes = m_CurrentSelectable == m_Data.YesButton;
    m_Data.YesDetail->color = yes ? m_Data.HighlightColor : m_Data.NormalColor;
    m_Data.NoDetail->color = yes ? m_Data.NormalColor : m_Data.HighlightColor;
}

void UIQuestionState::ChangeOption() {
    CheckSelectable(m_CurrentSelectable == m_Data.YesButton ? m_Data.NoButton : m_Data.YesButton);
}

void UIQuestionState::OnYesButtonClick() {
    // Calls the base version on purpose: this class's own OnExit would also hide the canvas, which
    // should stay up while Proceed loads or fades.
    UIState::OnExit();
    Proceed();
}

void UIQuestionState::OnNoButtonClick() { m_StateMachine.ChangeState<UIPauseState>(); }

void UILastCheckpoint::Proceed() { Loading::Instance()->LoadScene("Game", /*withFade=*/true); }

void UINewGameState::Proceed() {
    // The reset goes before the load, so that the scene starts from the cleared save.
    SaveManager::Instance()->ResetSave();
    Loading::Instance()->LoadScene("Game", /*withFade=*/true);
}

void UIQuitState::Proceed() { Quellmark::Fade::FadeController::Instance()->FadeIn(kQuitFadeTime, FadeInComplete); }

void UIQuitState::FadeInComplete() { World::Get().Quit(); }

void UIQuitFromMenuState::OnNoButtonClick() { m_StateMachine.ChangeState<UIEndScreenState>(); }
