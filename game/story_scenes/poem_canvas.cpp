#include "engine/flowchart/flowchart.h"
#include "engine/ui/canvas_group.h"
#include "game/core/input/input_event_names.h"
#include "game/dialogue/dialogue_actions.h"

using namespace Quellmark::Corvane::Dialogue;

/// A poem's page over the game. Once its script allows it, either of two buttons runs the block "Read", which puts the
/// page away. Switching the page off closes both buttons, so the script frees the heroine after that.
class PoemCanvas : public Component {
public:
    static void Describe(Schema<PoemCanvas>& schema) {
        schema.Field("panel", &PoemCanvas::panel).Required();
        schema.Field("flowchart", &PoemCanvas::flowchart).Required();
        schema.Field("flowchartVariable", &PoemCanvas::flowchartVariable).Required();
        schema.Operation("ActiveCanvas", &PoemCanvas::ActiveCanvas);
        schema.Operation("DesactiveCanvas", &PoemCanvas::DesactiveCanvas);
        schema.Operation("Read", &PoemCanvas::Read);
    }

    void ActiveCanvas(float duration) { FadeTo(1.0f, duration); }
    void DesactiveCanvas(float duration) { FadeTo(0.0f, duration); }

    void Read() {
        if (_closingPanel || !flowchart->GetVariable<bool>(flowchartVariable)) return;
        _closingPanel = true;
        flowchart->ExecuteBlock("Read");
    }

private:
    void OnEnable() override {
        _closingPanel = false;
        _actions = FindActions({ButtonEventNames::INTERACT, ButtonEventNames::POEM_RETURN});
        for (const Ref<ButtonAction>& action : _actions) action->BindWhileEnabled(this, &PoemCanvas::OnInteractInput);
        KeepOpen(_actions);
    }

    void OnDisable() override {
        for (const Ref<ButtonAction>& action : _actions) {
            if (action) action->SetEnabled(false);
        }
    }

    void Update() override { KeepOpen(_actions); }

    void OnInteractInput(const ButtonEventData& data) {
        if (data.currentState == InputState::PRESSED) Read();
    }

    void FadeTo(float alpha, float duration) {
        Restart(__anim,
                Over(duration, [this, from = panel->alpha, alpha](float t) { panel->alpha = Lerp(from, alpha, t); }));
    }

    Ref<CanvasGroup> panel;
    Ref<Flowchart> flowchart;
    /// The flowchart's boolean that allows the buttons.
    std::string flowchartVariable;

    ButtonActions _actions;
    bool _closingPanel = false;
    RoutineHandle __anim;
};

REGISTER_COMPONENT(PoemCanvas);
