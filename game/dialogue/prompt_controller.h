#pragma once

#include "engine/scene/component.h"
#include "game/dialogue/dialogue_actions.h"

class Animator;
class Text;

namespace Quellmark::Corvane::Dialogue {

class PromptTrigger;

/// The scene's one prompt. It shows the button of the zone that the heroine is in, and on a press or a hold of that
/// button switches the zone's flowchart on.
class PromptController : public Component {
public:
    using ButtonEventNamesEnum = DialogueButton;

    static void Describe(Schema<PromptController>& schema);

    /// Ignored while a prompt is closing.
    void ShowPrompt(PromptTrigger& zone);
    void ClosePrompt();
    bool ActivatedPrompt() const;
    void SetDisplayInput();

    static inline Ref<PromptController> Instance;

    bool IsVisible = false;
    Event<PromptTrigger*> OnPromptEnabled;
    /// The prompt has closed.
    Event<PromptTrigger*> OnChromaDiasable;
    /// Half a second after that, when it has faded.
    Event<PromptTrigger*> OnPromptDisabled;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;

    void Initialize();
    void ChangedInputDevice() { SetDisplayInput(); }
    void OnKeyBindingComplete() { SetDisplayInput(); }

    void Unbind();
    void OnInteractInput(const ButtonEventData& data);
    void CancelHold();
    Routine HoldButton();
    void StartDialogue();
    Routine ClosePromptRoutine();

    Ref<Image> _holdFill;
    /// Has the bool "Active" and the trigger "Pressed".
    Ref<Animator> animState;
    Ref<Text> inputText;
    Ref<Image> m_InputIcon;

    Ref<PromptTrigger> _currentPromptTrigger;
    Ref<ButtonAction> _interactionAction;
    bool _closing = false;
    RoutineHandle _holdCorroutine;
};

}  // namespace Quellmark::Corvane::Dialogue
