#pragma once

#include "engine/scene/component.h"
#include "game/dialogue/dialogue_actions.h"

class Writer;

namespace Quellmark::Corvane::Dialogue {

/// Hurries a line, and then ends it, on any of the confirming buttons or a press of the pointer.
class DialogInput : public Component {
public:
    static void Describe(Schema<DialogInput>& schema);

    void NextLine();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override { BindInputs(); }
    void OnDisable() override { UnbindInputs(); }
    void Update() override;

    void GetActionFromButtons() { characterAction = FindConfirmActions(); }
    void BindInputs();
    void UnbindInputs();
    void OnInteract(const ButtonEventData& data);
    bool IsListening() const;

    /// While this is shown, the dialog takes no input.
    Ref<SceneObject> dialogCanvasObject;

    Ref<Writer> m_Writer;
    ButtonActions characterAction;
};

}  // namespace Quellmark::Corvane::Dialogue
