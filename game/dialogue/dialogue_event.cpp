/*
 * Starts a flowchart from a zone, either at once on entry or by a press or a full hold of one
 * button. Start looks the action up, entering the zone binds it through Listen, and the handler
 * leads to StartDialogue, which stops listening and switches the flowchart on. OnFinishDialogue
 * switches it off and listens again if _inside still holds, so that flag has to follow the zone's
 * enter and exit calls.
 */
#include "game/dialogue/dialogue_event.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/input/display_button_behavior.h"
#include "game/core/input/input_utility.h"

namespace Quellmark::Corvane::Dialogue {

REGISTER_COMPONENT(DialogueEvent);

void DialogueEvent::Describe(Schema<DialogueEvent>& schema) {
    schema.Field("_flowchart", &DialogueEvent::_flowchart);
    schema.Field("_autoStart", &DialogueEvent::_autoStart);
    schema.Field("_holdButton", &DialogueEvent::_holdButton);
    schema.Field("_holdFill", &DialogueEvent::_holdFill);
    schema.Field("_duration", &DialogueEvent::_duration);
    schema.Field("whatButtonToAction", &DialogueEvent::whatButtonToAction);
    schema.Field("inputText", &DialogueEvent::inputText);
    schema.Field("inputImage", &DialogueEvent::inputImage);
    schema.Operation("OnPlayerEnterZone", &DialogueEvent::OnPlayerEnterZone);
    schema.Operation("OnPlayerExitZone", &DialogueEvent::OnPlayerExitZone);
    schema.Operation("OnFinishDialogue", &DialogueEvent::OnFinishDialogue);
}

void DialogueEvent::OnEnable() { Input::OnDeviceChange().AddWhileEnabled(this, &DialogueEvent::ChangedInputDevice); }

void DialogueEvent::BindInputs() {
    // An auto-starting zone keeps no action, so Listen binds nothing for it and SetInputText
    // leaves its prompt alone.
    if (!_autoStart) _interactionAction = FindAction(whatButtonToAction);
}

void DialogueEvent::Listen(bool listen) {
    CancelHold();
    if (!_interactionAction) return;
    // Unbinding first means that two calls with true in a row, as after a repeated entry, do not
    // bind the handler twice.
    _interactionAction->Unbind(this, &DialogueEvent::OnInteractInput);
    if (listen) _interactionAction->Bind(this, &DialogueEvent::OnInteractInput);
}

void DialogueEvent::OnPlayerEnterZone() {
    _inside = true;
    SetInputText();
    _autoStart ? StartDialogue() : Listen(true);
}

void DialogueEvent::OnPlayerExitZone() {
    _inside = false;
    Listen(false);
}

void DialogueEvent::OnInteractInput(const ButtonEventData& data) {
    if (data.currentState == InputState::RELEASED) {
        CancelHold();
    } else if (!_holdButton) {
        StartDialogue();
    } else if (!_hold.IsRunning()) {
        // States other than RELEASED come this far, and a hold that is already running goes on
        // instead of starting again from zero.
        _hold = StartRoutine(HoldButton());
    }
}

void DialogueEvent::CancelHold() {
    _hold.Stop();
    // Stopping the routine midway skips the step with which FillOver empties the image, so that is
    // done here.
    if (_holdFill) _holdFill->fillAmount = 0.0f;
}

Routine DialogueEvent::HoldButton() {
    // Without an image the hold is no shorter, since FillOver still waits out the whole _duration.
    co_await FillOver(_holdFill, _duration);
    StartDialogue();
}

void DialogueEvent::StartDialogue() {
    Listen(false);
    if (_flowchart) _flowchart->SetActive(true);
}

void DialogueEvent::OnFinishDialogue() {
    if (_flowchart) _flowchart->SetActive(false);
    // The script may have walked her out of the zone.
    Listen(_inside);
}

void DialogueEvent::SetInputText() {
    if (!_interactionAction || !inputText) return;
    inputImage ? SetDisplayInput() : SetControlName();
}

void DialogueEvent::SetDisplayInput() {
    DisplayButtonBehavior::Instance()->SetDisplayInput(*_interactionAction).ShowOn(*inputImage, *inputText);
}

void DialogueEvent::SetControlName() {
    // With a gamepad present only gamepad paths count, and without one only keyboard paths. Paths
    // with no control in the layout are skipped, and if none is left the text stays as it was.
    const bool hasPad = Input::Gamepad() != nullptr;
    const DeviceLayout& layout = hasPad ? Input::GamepadLayout() : Input::KeyboardLayout();
    for (const std::string& path : _interactionAction->paths) {
        const bool fitsDevice = hasPad ? InputUtility::IsGamepadPath(path) : InputUtility::IsKeyboardPath(path);
        const ControlInfo* control = fitsDevice ? InputUtility::FindControl(path, layout) : nullptr;
        if (!control) continue;
        const bool isNamed = !control->displayName.empty();
        inputText->text = isNamed ? control->displayName : InputUtility::GetDisplayNameForGamepad(path, layout);
    }
}

}  // namespace Quellmark::Corvane::Dialogue
