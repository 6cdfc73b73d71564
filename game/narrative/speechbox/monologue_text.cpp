#include "game/narrative/speechbox/choose_json_text.h"
#include "game/narrative/speechbox/monologue_gui.h"

/// Gives the caption a line of the speech story, a while after one of the scene's events asks for it.
class MonologueText : public Component {
public:
    static void Describe(Schema<MonologueText>& schema) {
        schema.Field("knotTag", &MonologueText::knotTag);
        schema.Field("stitch", &MonologueText::stitch);
        schema.Field("time", &MonologueText::time);
        schema.Field("waitTime", &MonologueText::waitTime);
        schema.Field("waitTimeContinue", &MonologueText::waitTimeContinue);
        schema.Operation("ShowMonologue", &MonologueText::ShowMonologue);
        schema.Operation("ContinueMonologue", &MonologueText::ContinueMonologue);
        schema.Operation("ContinueMonologueMaximally", &MonologueText::ContinueMonologueMaximally);
    }

    void ShowMonologue() { Restart(showMonologueRoutine, ShowFirst()); }
    void ContinueMonologue() { Restart(continueMonologueRoutine, ShowNext(&ChooseJsonText::GetContinueStory)); }
    void ContinueMonologueMaximally() {
        Restart(continueMonologueRoutine, ShowNext(&ChooseJsonText::GetContinueMaximallyStory));
    }

private:
    Routine ShowFirst() {
        co_await Seconds(waitTime);
        const std::optional<std::string> line = ChooseJsonText::instance->GetStoryText(knotTag, stitch);
        if (line) MonologueGUI::instance->ShowMonologue(*line, time);
    }

    Routine ShowNext(std::string (ChooseJsonText::*read)()) {
        co_await Seconds(waitTimeContinue);
        ChooseJsonText& speech = *ChooseJsonText::instance;
        if (speech.GetCanContinue()) MonologueGUI::instance->ShowMonologue((speech.*read)(), time);
    }

    std::string knotTag;
    std::string stitch;
    // In seconds: how long a caption stays, and the delays before the first and before a further one.
    float time = 3.0f;
    float waitTime = 3.0f;
    float waitTimeContinue = 3.0f;

    RoutineHandle showMonologueRoutine;
    RoutineHandle continueMonologueRoutine;
};

REGISTER_COMPONENT(MonologueText);
