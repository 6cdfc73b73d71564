// The commands that drive the narration.

#include "game/dialogue/menu_dialog.h"
#include "game/dialogue/say_dialog.h"
#include "game/narrative/commands/ink_command.h"

// Flowchart steps that steer the Ink story: jumping, choosing, resuming, swapping dialogs, syncing
// variables, switching language, and saving or loading state. Apart from the plain Continue step,
// they pass their settings to the one NarrativeDirector, which holds the story, so their effects
// carry over from one command to the next. They let the block go on at once, except that JumpTo
// can hold it until the story stops. The save and load commands meet through the slot name alone.
class JumpTo : public InkCommand {
public:
    static void Describe(Schema<JumpTo>& schema) {
        schema.Field("knotOrStitch", &JumpTo::knotOrStitch).Required();
        schema.Field("wait", &JumpTo::wait);
        schema.Field("autoProceed", &JumpTo::autoProceed);
    }

    std::string GetSummary() const override { return "Jump to '" + knotOrStitch + "' in Ink"; }

private:
    void Perform() override {
        // Set before the jump, because the jump can run the story to its stop before it returns,
        // and a later change would miss those lines.
        Director().OnOff("auto", autoProceed);
        Director().JumpTo(knotOrStitch);
    }

    // Replaces the OnEnter of InstantCommand, which would continue at once. With wait set,
    // OnStoryStop calls Continue; otherwise this method does, right after the jump.
    void OnEnter() override {
        // First, since a knot with nothing to say stops the story during the jump.
        if (wait) Director().OnStoryStop.Add(this, &JumpTo::OnStoryStop);
        Perform();
        if (!wait) Continue();
    }

    // Reached only when wait is set, and possibly while Perform is still inside the jump. So code
    // added after Perform in OnEnter may run when the block has already gone on.
    void OnStoryStop() {
        // The dialog is cleared before the block goes on, so the next command does not start with
        // the old one showing. Without wait nobody listens, and this command leaves the dialog
        // alone.
        if (!autoProceed) Director().ClearCurrentDialog();
        Continue();
    }

    std::string knotOrStitch;
    bool wait = true;
    bool autoProceed = false;
};

REGISTER_COMMAND(
    JumpTo, "Ink", "Jump To",
    "Jump to a specified knot or stitch of the Ink story. Use the dot-separated format: 'knot' or 'knot.stitch'.");

class ChooseOption : public InkCommand {
public:
    static void Describe(Schema<ChooseOption>& schema) { schema.Field("optionIndex", &ChooseOption::optionIndex); }

    // Shows the variable's name and not its value, which may change before the command runs. A
    // constant 2 reads as "Choose option '2' in Ink".
    std::string GetSummary() const override {
        const std::string index =
            optionIndex.variable ? optionIndex.variable->Name() : std::to_string(optionIndex.constant);
        return "Choose option '" + index + "' in Ink";
    }

private:
    // The index is read at this moment, so a variable set earlier in the same block counts. No
    // range check is made here.
    void Perform() override { Director().OnOptionChosen(optionIndex.Get()); }

    FlowData<int> optionIndex;
};

REGISTER_COMMAND(ChooseOption, "Ink", "Choose Option", "Chooses one option in a branching point of the Ink story.");

class ContinueCommand : public InkCommand {
public:
    std::string GetSummary() const override { return "Continue to next line"; }

private:
    void Perform() override {}
};

REGISTER_COMMAND(ContinueCommand, "Ink", "Continue", "Continue to the next line");

class ResumeNarrative : public InkCommand {
public:
    std::string GetSummary() const override { return "Start or resume Ink"; }

private:
    void Perform() override { Director().Resume(/*force=*/false); }
};

REGISTER_COMMAND(ResumeNarrative, "Ink", "Resume Narrative", "Starts or resumes the Ink story.");

class ClearDialogCommand : public InkCommand {
private:
    void Perform() override { Director().ClearCurrentDialog(); }
};

REGISTER_COMMAND(ClearDialogCommand, "Ink", "Clear Dialog", "Clear and exit the current dialog");

class ReplaceSayDialog : public InkCommand {
public:
    static void Describe(Schema<ReplaceSayDialog>& schema) { schema.Field("sayDialog", &ReplaceSayDialog::sayDialog); }

    std::string GetSummary() const override {
        return sayDialog ? "Use Say Dialog '" + sayDialog->Name() + "' in Ink" : "Error: no Say Dialog selected";
    }

private:
    // An unset reference is passed on as null; the error text in the summary does not keep the
    // command from running.
    void Perform() override { Director().ReplaceSayDialog(sayDialog.Get()); }

    Ref<SayDialog> sayDialog;
};

REGISTER_COMMAND(ReplaceSayDialog, "Ink", "Replace Say Dialog", "Replaces the Say Dialog used by Ink.");

class ReplaceMenuDialog : public InkCommand {
public:
    static void Describe(Schema<ReplaceMenuDialog>& schema) {
        schema.Field("menuDialog", &ReplaceMenuDialog::menuDialog);
    }

    std::string GetSummary() const override {
        return menuDialog ? "Use Menu Dialog '" + menuDialog->Name() + "' in Ink" : "Error: no Menu Dialog selected";
    }

private:
    void Perform() override { Director().ReplaceMenuDialog(menuDialog.Get()); }

    Ref<MenuDialog> menuDialog;
};

REGISTER_COMMAND(ReplaceMenuDialog, "Ink", "Replace Menu Dialog", "Replaces the Menu Dialog used by Ink.");

class SyncVariables : public InkCommand {
public:
    std::string GetSummary() const override { return "Sync updated variables with Ink"; }

private:
    // Hands over the flowchart that owns this command, so variables of other flowcharts are not
    // part of the sync.
    void Perform() override { Director().OnVariablesChanged(&GetFlowchart()); }
};

REGISTER_COMMAND(
    SyncVariables, "Ink", "Sync Variables",
    "Synchronizes updated variables in this Flowchart with the variables in the same name in the Ink script.");

class SwitchLanguage : public InkCommand {
public:
    static void Describe(Schema<SwitchLanguage>& schema) {
        schema.Field("m_alternateLanguageNarrativeDirector", &SwitchLanguage::m_alternateLanguageNarrativeDirector);
    }

    std::string GetSummary() const override {
        const auto& entry = m_alternateLanguageNarrativeDirector;
        return entry ? "Switch Ink to language '" + entry->Language + "'" : "Restore Ink to default language";
    }

private:
    // An absent entry means the default language, and is passed as a null pointer. Otherwise the
    // director gets the address of the entry stored inside this command, not a copy, so that
    // pointer is good only as long as the command lives.
    void Perform() override {
        const auto& entry = m_alternateLanguageNarrativeDirector;
        Director().SwitchLanguage(entry ? &*entry : nullptr);
    }

    std::optional<Talewire::AlternateLanguageNarrativeDirector> m_alternateLanguageNarrativeDirector;
};

REGISTER_COMMAND(
    SwitchLanguage, "Ink", "Switch Language",
    "Changes the language used by the Ink script.\nLeave the language code empty to indicate the default language.");

class Load : public InkCommand {
public:
    static void Describe(Schema<Load>& schema) { schema.Field("slotName", &Load::slotName); }

    std::string GetSummary() const override { return "Load Ink state from slot '" + slotName + "'"; }

private:
    void Perform() override { Director().Load(slotName); }

    // The same default as in both save commands, so a save and a load left as they are use the
    // same slot. Change all three together.
    std::string slotName = "manual";
};

REGISTER_COMMAND(Load, "Ink", "Load", "Loads the Ink state from a save slot.");

class SaveCheckpoint : public InkCommand {
public:
    static void Describe(Schema<SaveCheckpoint>& schema) { schema.Field("slotName", &SaveCheckpoint::slotName); }

    std::string GetSummary() const override { return "Save Ink checkpoint in slot '" + slotName + "'"; }

private:
    // Differs from SaveSnapshot in the moment that is kept: the start of the current knot or
    // stitch, not the current line.
    void Perform() override { Director().SaveCheckpoint(slotName); }

    std::string slotName = "manual";
};

REGISTER_COMMAND(SaveCheckpoint, "Ink", "Save Checkpoint",
                 "Saves the Ink state at the moment when the current knot or stitch of story started.");

class SaveSnapshot : public InkCommand {
public:
    static void Describe(Schema<SaveSnapshot>& schema) { schema.Field("slotName", &SaveSnapshot::slotName); }

    std::string GetSummary() const override { return "Save Ink snapshot in slot '" + slotName + "'"; }

private:
    void Perform() override { Director().SaveSnapshot(slotName); }

    // Shared with SaveCheckpoint by default, so give one of them its own slot name where both
    // kinds of save are to be kept apart.
    std::string slotName = "manual";
};

REGISTER_COMMAND(SaveSnapshot, "Ink", "Save Snapshot",
                 "Saves the Ink state at the moment when the current line of story was displayed.");
