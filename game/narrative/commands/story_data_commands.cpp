// The commands that read the story's texts and keep its variables.

#include "engine/flowchart/clause_commands.h"
#include "engine/flowchart/flowchart.h"
#include "engine/text/strings.h"
#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/dialogue/character.h"
#include "game/narrative/commands/ink_command.h"

namespace Quellmark::Corvane::FlowCommands {

using Talewire::NarrativeDirector;

// The director builds its "auto" flag from the field written here, and Say asks that flag whether
// a line waits for the player's input.
class SetAutoProceedDialogueCommand : public InkCommand {
public:
    static void Describe(Schema<SetAutoProceedDialogueCommand>& schema) {
        schema.Field("autoProceed", &SetAutoProceedDialogueCommand::autoProceed);
    }

    std::string GetSummary() const override { return TrueOrFalse(autoProceed); }

private:
    void Perform() override { Director().autoProceed = autoProceed; }

    bool autoProceed = false;
};

REGISTER_COMMAND(SetAutoProceedDialogueCommand, "Corvane", "Dialogue/Set Auto Proceed",
                 "Set Auto Proceed to text go to the next line automatically");

class SyncAllInkVariablesToFlowCommand : public InstantCommand {
private:
    void Perform() override { NarrativeDirector::Instance()->SyncAllVariablesToFlowCommand(); }
};

REGISTER_COMMAND(SyncAllInkVariablesToFlowCommand, "Corvane", "Sync All Variables To Flow",
                 "Sync All Variables To Flow");

class ExecuteInkFunctionCommand : public InstantCommand {
public:
    static void Describe(Schema<ExecuteInkFunctionCommand>& schema) {
        schema.Field("functionName", &ExecuteInkFunctionCommand::functionName).Required();
    }

    std::string GetSummary() const override { return "Execute function " + functionName; }

private:
    // Calls the function by name with no arguments and drops whatever it returns, so the command
    // serves functions wanted for their effects, such as setting story variables.
    void Perform() override {
        ink::Story* story = NarrativeDirector::Instance()->GetStory();
        // The director can be there before its story is, so the pointer is tested before use and a
        // call that comes too early ends in an error that tells the cause.
        if (!story) throw ContentError("there is no story yet");
        story->EvaluateFunction(functionName);
    }

    std::string functionName;
};

REGISTER_COMMAND(ExecuteInkFunctionCommand, "Corvane", "Execute Ink Function", "Execute Ink Function");

// Fills up to two texts from the story, either by moving it on or by jumping to a knot or stitch.
// Both texts are optional, and one that is not set is passed over.
class TextChangeWithInkCommand : public InkCommand {
public:
    static void Describe(Schema<TextChangeWithInkCommand>& schema) {
        schema.Field("knotOrStitch", &TextChangeWithInkCommand::knotOrStitch);
        schema.Field("getNextLine", &TextChangeWithInkCommand::getNextLine);
        schema.Field("getMaxContinue", &TextChangeWithInkCommand::getMaxContinue);
        schema.Field("text", &TextChangeWithInkCommand::text);
        schema.Field("textUI", &TextChangeWithInkCommand::textUI);
    }

    std::string GetSummary() const override { return NameOr(text ? text : textUI, "null"); }

private:
    void Perform() override {
        // Each text that is set makes its own call of Read, and a read with getNextLine or
        // getMaxContinue moves the story on.
        if (text) text->text = Read();
        if (textUI) textUI->text = Read();
    }

    // The modes have a fixed rank: getMaxContinue beats getNextLine, and knotOrStitch counts only
    // when both are false. With both set to true, the story is therefore read as far as it goes
    // and not by one line.
    std::string Read() const {
        if (getMaxContinue) return Director().MaxContinue();
        return getNextLine ? Director().GetNextLine() : Director().GetLine(knotOrStitch);
    }

    std::string knotOrStitch;
    bool getNextLine = false;
    bool getMaxContinue = false;
    Ref<Text> text;
    Ref<Text> textUI;
};

REGISTER_COMMAND(TextChangeWithInkCommand, "Corvane", "Text Change With Ink", "Change the text using Ink");

/// Reads the next name and office of the credits, or sets "FinishedFristPart" when there are no more.
class GetFristCreditsNameCommand : public InkCommand {
public:
    static void Describe(Schema<GetFristCreditsNameCommand>& schema) {
        // Perform uses both texts and the flowchart with no null check, so these three must stay
        // Required.
        schema.Field("textOffice", &GetFristCreditsNameCommand::textOffice).Required();
        schema.Field("textName", &GetFristCreditsNameCommand::textName).Required();
        schema.Field("jumppOneLineBeforeStart", &GetFristCreditsNameCommand::jumppOneLineBeforeStart);
        schema.Field("flowchart", &GetFristCreditsNameCommand::flowchart).Required();
    }

    std::string GetSummary() const override { return NameOr(textName, "null"); }

private:
    // Takes the credits in pairs of lines, the name first and then the office. With the lines
    // "Credits", "A", "B" and jumppOneLineBeforeStart set, "Credits" is dropped, textName shows
    // "A" and textOffice shows "B".
    void Perform() override {
        if (jumppOneLineBeforeStart) NextLine();
        // This is tested after the jump, so a story whose last line was the skipped one also
        // counts as finished. The two texts then keep what they showed before.
        if (!Director().CanContinue()) return flowchart->SetVariable("FinishedFristPart", true);
        textName->text = NextLine();
        // The two reads must stay in this order, since each one moves the story on. If the name
        // was the last line, the office becomes empty.
        textOffice->text = NextLine();
    }

    // One read gives one trimmed line, so a break inside a name is written in the story as a slash
    // and an n, and turned into a real line break here. At the end of the story it gives an empty
    // string and does not read on.
    static std::string NextLine() {
        return Director().CanContinue() ? text::ReplaceAll(Director().GetNextLine(), "/n", "\n") : "";
    }

    Ref<Text> textOffice;
    Ref<Text> textName;
    bool jumppOneLineBeforeStart = false;
    Ref<Flowchart> flowchart;
};

REGISTER_COMMAND(GetFristCreditsNameCommand, "Corvane", "Get Frist Credits Name",
                 "Get names of the frist credit's part");

class SaveInkVariableCommand : public InstantCommand {
public:
    static void Describe(Schema<SaveInkVariableCommand>& schema) {
        schema.Field("variable", &SaveInkVariableCommand::variable);
    }

    std::string GetSummary() const override { return variable ? variable->Name() : ""; }

private:
    void Perform() override {
        if (!variable) return;
        // The generic lambda is compiled once for each type that the variable can hold, so
        // SaveInkVariable gets the value in its own type. The variable's name is the key, and
        // LoadInkVariableCommand must use a variable of the same name to find it.
        const auto save = [this](const auto& value) {
            SaveManager::Instance()->SaveInkVariable(variable->Name(), value);
        };
        std::visit(save, variable->Get());
    }

    FlowVariable* variable = nullptr;
};

REGISTER_COMMAND(SaveInkVariableCommand, "Corvane", "Save Ink Variable", "Save a Ink variable");

class LoadInkVariableCommand : public InstantCommand {
public:
    static void Describe(Schema<LoadInkVariableCommand>& schema) {
        schema.Field("variable", &LoadInkVariableCommand::variable);
    }

    std::string GetSummary() const override { return variable ? variable->Name() : ""; }

private:
    void Perform() override {
        if (!variable) return;
        // The present value only picks T and is otherwise ignored: a variable that holds text asks
        // the save for text, and so keeps its type. The return type is spelled out because
        // std::visit needs the same one for every alternative.
        const auto load = [this]<class T>(const T&) -> FlowValue {
            return SaveManager::Instance()->LoadInkVariable<T>(variable->Name());
        };
        variable->Set(std::visit(load, variable->Get()));
    }

    FlowVariable* variable = nullptr;
};

REGISTER_COMMAND(LoadInkVariableCommand, "Corvane", "Load Ink Variable", "Load a Ink variable");

class SaveDataDialogueCommand : public InstantCommand {
public:
    static void Describe(Schema<SaveDataDialogueCommand>& schema) {
        schema.Field("dialogue", &SaveDataDialogueCommand::dialogue).Required();
    }

    std::string GetSummary() const override { return dialogue; }

private:
    void Perform() override { SaveManager::Instance()->AddDialogue(dialogue); }

    std::string dialogue;
};

REGISTER_COMMAND(SaveDataDialogueCommand, "Corvane/Dialogue", "Save Dialogue", "Save the dialogue talked.");

// Counterpart of SaveDataDialogueCommand: its clause runs when that command has stored the same
// dialogue name before.
class IfDialogueCommand : public ConditionCommand {
public:
    static void Describe(Schema<IfDialogueCommand>& schema) {
        schema.Field("dialogue", &IfDialogueCommand::dialogue).Required();
    }

    std::string GetSummary() const override { return dialogue; }

private:
    // The whole name must match, and a name stored twice counts like one stored once.
    bool EvaluateCondition() override { return std::ranges::count(SaveManager::Instance()->Dialogues(), dialogue) > 0; }

    std::string dialogue;
};

REGISTER_COMMAND(IfDialogueCommand, "Corvane/Dialogue", "If Dialogue",
                 "Check if Vessa already talked about this dialogue.");

// Takes no branch itself. It leaves the answer in the flowchart's "FinishedGame" variable, for
// later commands to test.
class CheckIfCanReadPoemCommand : public InstantCommand {
public:
    static void Describe(Schema<CheckIfCanReadPoemCommand>& schema) {
        schema.Field("flowchart", &CheckIfCanReadPoemCommand::flowchart).Required();
    }

    std::string GetSummary() const override { return NameOr(flowchart, "null"); }

private:
    void Perform() override { flowchart->SetVariable("FinishedGame", SaveManager::Instance()->IsGameFinished()); }

    Ref<Flowchart> flowchart;
};

REGISTER_COMMAND(CheckIfCanReadPoemCommand, "Corvane", "Check if Finished Game", "Check if finished game");

class SetNameCommand : public InstantCommand {
public:
    static void Describe(Schema<SetNameCommand>& schema) {
        schema.Field("character", &SetNameCommand::character).Required();
        schema.Field("variable", &SetNameCommand::variable);
    }

    std::string GetSummary() const override { return variable ? variable->Name() : ""; }

private:
    void Perform() override {
        // GetIf gives null when the variable holds something other than text, so the character
        // then keeps its name, as it does with no variable.
        const std::string* name = variable ? variable->GetIf<std::string>() : nullptr;
        // The director's ChooseVoice compares nameText with the last speaker, so after a change of
        // name the next line counts as a new speaker and can be heard again.
        if (name) character->nameText = *name;
    }

    Ref<Character> character;
    FlowVariable* variable = nullptr;
};

REGISTER_COMMAND(SetNameCommand, "Corvane", "Set Character Name", "Set the character name for dialog");

}  // namespace Quellmark::Corvane::FlowCommands
