/*
 * Runs the one prompt that all zones share, and starts the current zone's flowchart on a press or
 * a hold. ShowPrompt stores the zone, binds its button and sets the animator's Active flag;
 * OnInteractInput leads to StartDialogue, directly or through the hold, and that closes the
 * prompt. While _closing is set, new prompts, presses and further closings are turned away. The
 * zone is kept after closing, because the events raised then still pass it on.
 */
#include "game/dialogue/prompt_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/framework/level_editor.h"
#include "game/core/input/display_button_behavior.h"
#include "game/core/save/save_manager.h"
#include "game/dialogue/prompt_trigger.h"
#include "game/heroine/player_controller.h"

namespace Quellmark::Corvane::Dialogue {

REGISTER_COMPONENT(PromptController);

namespace {

constexpr float kCloseDelay = 0.1f;
constexpr float kFadeTime = 0.5f;

}  // namespace

void PromptController::Describe(Schema<PromptController>& schema) {
    schema.Field("_holdFill", &PromptController::_holdFill).Required();
    schema.Field("animState", &PromptController::animState).Required();
    schema.Field("inputText", &PromptController::inputText);
    schema.Field("m_InputIcon", &PromptController::m_InputIcon).Required();
    schema.Status("IsVisible", &PromptController::IsVisible);
    schema.Operation("ClosePrompt", &PromptController::ClosePrompt);
}

void PromptController::OnEnable() {
    Input::OnDeviceChange().AddWhileEnabled(this, &PromptController::ChangedInputDevice);
}

void PromptController::Start() {
    SaveManager::Instance()->OnSetPlayerOnLoad.AddWhileEnabled(this, &PromptController::Initialize);
}

void PromptController::Initialize() {
    Event<>& rebound = LevelEditor::instance->OnKeyBindingComplete;
    // The load event can come more than once, so the handler is removed before it is added and
    // never stands there twice.
    rebound.Remove(this, &PromptController::OnKeyBindingComplete);
    rebound.Add(this, &PromptController::OnKeyBindingComplete);
}

bool PromptController::ActivatedPrompt() const { return animState->GetBool("Active"); }

void PromptController::ShowPrompt(PromptTrigger& zone) {
    if (_closing) return;
    // Where zones overlap, the last one's prompt is still up.
    Unbind();
    _currentPromptTrigger = &zone;
    // Has to be set before SetDisplayInput, which draws nothing for a prompt that is not visible.
    IsVisible = true;
    if (!zone.PromptButtonAction().empty()) _interactionAction = FindAction(zone.whatButtonToAction);
    if (_interactionAction) _interactionAction->Bind(this, &PromptController::OnInteractInput);
    SetDisplayInput();
    OnPromptEnabled.Raise(&zone);
    animState->SetBool("Active", true);
}

void PromptController::SetDisplayInput() {
    if (!inputText || !IsVisible || !_interactionAction) return;
    DisplayButtonBehavior::Instance()->SetDisplayInput(*_interactionAction).ShowOn(*m_InputIcon, *inputText);
}

void PromptController::Unbind() {
    // A hold begun for one zone must not run out and start the dialogue of the next, so it ends
    // together with the binding.
    CancelHold();
    if (_interactionAction) _interactionAction->Unbind(this, &PromptController::OnInteractInput);
}

void PromptController::OnInteractInput(const ButtonEventData& data) {
    if (!_currentPromptTrigger) return;
    PromptTrigger& zone = *_currentPromptTrigger;
    if (data.currentState == InputState::RELEASED) {
        // A release is handled ahead of the _closing test, so it still reaches the zone while the
        // prompt closes.
        zone.ResetThereAre();
        CancelHold();
        return;
    }
    // A prompt that is on its way out has been answered, or its zone has been left.
    if (_closing || _holdCorroutine.IsRunning() || !zone.CanStart()) return;
    if (zone._holdButton) {
        _holdCorroutine = StartRoutine(HoldButton());
    } else if (!zone.justWorkOnGround || LevelEditor::instance->player->isGrounded) {
        StartDialogue();
    }
}

void PromptController::CancelHold() {
    _holdCorroutine.Stop();
    // A hold that is cut short never reaches the step that empties the image.
    _holdFill->fillAmount = 0.0f;
}

Routine PromptController::HoldButton() {
    co_await FillOver(_holdFill, _currentPromptTrigger->_duration);
    StartDialogue();
}

void PromptController::StartDialogue() {
    animState->SetTrigger("Pressed");
    ClosePrompt();
    // ClosePrompt does not clear the current zone, so its flowchart can still be read here.
    if (_currentPromptTrigger && _currentPromptTrigger->_flowchart) _currentPromptTrigger->_flowchart->SetActive(true);
}

void PromptController::ClosePrompt() {
    if (_closing || !Object().IsActive()) return;
    CancelHold();
    StartRoutine(ClosePromptRoutine());
}

Routine PromptController::ClosePromptRoutine() {
    _closing = true;
    co_await Seconds(kCloseDelay);
    animState->SetBool("Active", false);
    // A trigger that the animator has not used is taken back, so that it is not left over for the
    // next prompt.
    animState->ResetTrigger("Pressed");
    Unbind();
    IsVisible = false;
    // Cleared before the fade, so a new prompt is accepted during the last 0.5 seconds and need
    // not wait for them.
    _closing = false;
    OnChromaDiasable.Raise(_currentPromptTrigger.Get());

    co_await Seconds(kFadeTime);
    // Comes 0.1 + 0.5 = 0.6 seconds after the closing began, while OnChromaDiasable is raised
    // after the first 0.1.
    OnPromptDisabled.Raise(_currentPromptTrigger.Get());
}

}  // namespace Quellmark::Corvane::Dialogue
