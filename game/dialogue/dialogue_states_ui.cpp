/*
 * Polls a writer on every frame and shows the one mark that fits its state. Update chooses the
 * state, and ShowOnly switches that mark on and the other two off. When the writer is neither
 * waiting nor writing, nothing is called and the last mark stays.
 */
#include "game/dialogue/say_dialog.h"
#include "game/narrative/narrative_director.h"

namespace Quellmark::Corvane::Dialogue {

/// The mark in a say dialog's corner: it is writing, it waits for the player, or it has no more to say.
class DialogueStatesUI : public Component {
public:
    enum class DialogueStates { Writing, WaitInput, EndText };

    static void Describe(Schema<DialogueStatesUI>& schema) {
        schema.Field("sayDialog", &DialogueStatesUI::sayDialog);
        schema.Field("writer", &DialogueStatesUI::writer).Required();
        schema.Field("m_stateWriting", &DialogueStatesUI::m_stateWriting).Required();
        schema.Field("m_stateWaitInput", &DialogueStatesUI::m_stateWaitInput).Required();
        schema.Field("m_stateEndText", &DialogueStatesUI::m_stateEndText).Required();
    }

private:
    using enum DialogueStates;

    // An empty optional equals none of the states, so all three marks start hidden.
    void Start() override { ShowOnly(std::nullopt); }

    void Update() override {
        // Waiting is tested first, so it wins if the writer reports waiting and writing at once.
        if (writer->IsWaitingForInput()) {
            ShowOnly(Talewire::NarrativeDirector::Instance()->LastDialog ? EndText : WaitInput);
        } else if (writer->IsWriting()) {
            ShowOnly(Writing);
        }
    }

    void ShowOnly(std::optional<DialogueStates> state) {
        m_stateWriting->SetActive(state == Writing);
        m_stateWaitInput->SetActive(state == WaitInput);
        m_stateEndText->SetActive(state == EndText);
    }

    Ref<SayDialog> sayDialog;
    Ref<Writer> writer;
    Ref<SceneObject> m_stateWriting;
    Ref<SceneObject> m_stateWaitInput;
    Ref<SceneObject> m_stateEndText;
};

REGISTER_COMPONENT(DialogueStatesUI);

}  // namespace Quellmark::Corvane::Dialogue
