#pragma once

#include "engine/scene/component.h"
#include "game/dialogue/dialogue_actions.h"

class Text;

namespace Quellmark::Corvane::Dialogue {

/// A place where a conversation begins: on entering, or on a press or a hold of one button, it switches its flowchart's
/// object on. The scene's trigger tells it of the heroine, and the script tells it when the conversation is over.
class DialogueEvent : public Component {
public:
    using ButtonEventNamesEnum = DialogueButton;

    static void Describe(Schema<DialogueEvent>& schema);

    void OnPlayerEnterZone();
    void OnPlayerExitZone();
    void OnFinishDialogue();

private:
    void Start() override { BindInputs(); }
    void OnEnable() override;
    void OnDisable() override { Listen(false); }

    void BindInputs();
    void Listen(bool listen);
    void OnInteractInput(const ButtonEventData& data);
    void CancelHold();
    Routine HoldButton();
    void StartDialogue();

    void ChangedInputDevice() { SetInputText(); }
    void SetInputText();
    void SetDisplayInput();
    void SetControlName();

    Ref<SceneObject> _flowchart;
    bool _autoStart = false;
    bool _holdButton = false;
    Ref<Image> _holdFill;
    float _duration = 2.0f;  // seconds to hold
    ButtonEventNamesEnum whatButtonToAction = ButtonEventNamesEnum::INTERACT;
    Ref<Text> inputText;
    /// With none, the text gives the control's name.
    Ref<Image> inputImage;

    Ref<ButtonAction> _interactionAction;
    bool _inside = false;
    RoutineHandle _hold;
};

}  // namespace Quellmark::Corvane::Dialogue
