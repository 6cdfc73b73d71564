#include "game/dialogue/dialog_input.h"

#include "engine/input/input.h"
#include "game/dialogue/writer.h"

namespace Quellmark::Corvane::Dialogue {

REGISTER_COMPONENT(DialogInput);

void DialogInput::Describe(Schema<DialogInput>& schema) {
    schema.Field("dialogCanvasObject", &DialogInput::dialogCanvasObject);
    schema.Operation("NextLine", &DialogInput::NextLine);
}

void DialogInput::Awake() { m_Writer = Get<Writer>(); }

void DialogInput::Start() {
    GetActionFromButtons();
    // A dialog that its first line switched on was enabled before it had the actions.
    if (m_Writer && m_Writer->IsWriting()) BindInputs();
}

void DialogInput::BindInputs() {
    for (const Ref<ButtonAction>& action : characterAction) action->Bind(this, &DialogInput::OnInteract);
    KeepOpen(characterAction);
}

void DialogInput::UnbindInputs() {
    for (const Ref<ButtonAction>& action : characterAction) {
        if (action) action->Unbind(this, &DialogInput::OnInteract);
    }
}

bool DialogInput::IsListening() const {
    return m_Writer && m_Writer->IsWriting() && !(dialogCanvasObject && dialogCanvasObject->IsActive());
}

void DialogInput::Update() {
    // A click in the pause menu is not meant for the dialog under it.
    if (!IsListening() || Time::Delta() == 0.0f) return;
    KeepOpen(characterAction);
    if (Input::PointerPressed()) NextLine();
}

void DialogInput::OnInteract(const ButtonEventData& data) {
    if (data.currentState == InputState::PRESSED && IsListening()) NextLine();
}

void DialogInput::NextLine() {
    for (Writer* writer : Object().GetAllInChildren<Writer>()) writer->OnNextLineEvent();
}

}  // namespace Quellmark::Corvane::Dialogue
