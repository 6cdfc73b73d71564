#pragma once

#include <map>
#include <optional>

#include "engine/audio/sound_path.h"
#include "engine/flowchart/flow_variable.h"
#include "game/core/framework/singleton.h"
#include "game/narrative/languages_data.h"
#include "game/narrative/spoken_line.h"

class Character;
class Flowchart;
class MenuDialog;
class SayDialog;
struct Sprite;

namespace Talewire {

/// Plays the main story: its lines go to the say dialog, its choices to the menu and its tags to the flowcharts, whose
/// globals it keeps equal to the story's variables. It outlives the scenes, and each hands it its own dialogs.
/// Whatever goes wrong is logged and counts as the story stopping, so that no script is left waiting.
class NarrativeDirector : public Singleton<NarrativeDirector> {
public:
    static constexpr std::string_view AutoSaveSlot = "auto";
    static constexpr std::string_view CheckpointSaveSlot = "checkpoint";
    static constexpr std::string_view PreCheckpointSaveSlot = "precheckpoint";
    static constexpr std::string_view ManualSaveSlot = "manual";
    /// The flowchart boolean "Bag__key" is true while the story's list Bag holds the item key.
    static constexpr std::string_view ListItemSeparator = "__";

    static void Describe(Schema<NarrativeDirector>& schema);

    // ---- Playback (narrative_director.cpp)

    /// To "knot" or "knot.stitch".
    void JumpTo(const std::string& path);
    void Resume(bool force);
    void Idle();
    void OnOptionChosen(int index);

    /// The flags are "hide", "echo", "auto", "verbatim" and "timer". Other names are ignored.
    void OnOff(std::string_view flag, bool value);
    /// Until the next line.
    void YesNo(std::string_view flag, bool value);

    void ClearCurrentDialog();
    void ReplaceSayDialog(SayDialog* dialog);
    void ReplaceMenuDialog(MenuDialog* menu);
    void LoadCharacters();

    /// An equal name wins, then the last that contains `name`, then the first portrait.
    static const Sprite* FindPortrait(const Character& speaker, const std::string& name);

    // Reading the story without narrating it. The text comes without its last line break.
    std::string GetNextLine();
    std::string MaxContinue();
    bool CanContinue() const { return story && story->CanContinue(); }
    /// Moves to the path, and does not continue.
    std::string GetLine(const std::string& path);
    /// Null until the end of the director's first frame.
    ink::Story* GetStory() const { return story.get(); }

    /// Takes effect only when the director wakes.
    bool autoProceed = false;
    /// The line on display is the last one before choices or the end.
    bool LastDialog = false;
    Ref<SayDialog> CurrentSayDialog;
    /// Its handlers are forgotten once it has been raised.
    Event<> OnStoryStop;

    // ---- Variables and languages (narrative_director_variables.cpp)

    void RegisterGlobalVariables();
    void SyncAllVariablesToFlow();
    void SyncAllVariablesToFlowCommand();
    /// Copies that flowchart's globals, or with none every mirrored global, into the story.
    void OnVariablesChanged(const Flowchart* origin);
    static std::vector<std::string> SplitFlowVariableName(const std::string& name);

    /// Builds the story afresh, with every variable at its first value. With no entry, in the language in use.
    void SwitchLanguage(const AlternateLanguageNarrativeDirector* language);
    std::optional<std::string> GetStringInkVariable(std::string_view name) const;

    /// The story file of the language in use.
    Asset<InkFile> ink;
    Event<> OnLanguageChange;

    // ---- Story-state slots (narrative_director_slots.cpp)
    // The game keeps its progress in the save store, and writes no slot: a copy finds nothing to copy, and says so.

    void SaveCheckpoint(std::string_view slot) { Save(CheckpointSaveSlot, slot); }
    void SaveSnapshot(std::string_view slot) { Save(AutoSaveSlot, slot); }
    void ManualSaveCheckpoint() { SaveCheckpoint(ManualSaveSlot); }
    void ManualSaveSnapshot() { SaveSnapshot(ManualSaveSlot); }
    void Load(std::string_view /*slot*/) {}
    void AutoSave() {}
    void ManualLoad() {}
    void Load(std::string_view slot, bool andContinue);
    /// Writes the slot at the end of the frame.
    Routine SaveInBackground(std::string slot);
    /// Tells the flowcharts if the story has reached another knot or stitch.
    bool CheckKnotStitchChanged();

private:
    /// A setting of the narration that one line can make an exception to.
    class Flag {
    public:
        explicit Flag(bool value) : ordinaryValue(value), currentValue(value) {}

        bool Get() const { return currentValue; }
        void Set(bool value) { ordinaryValue = currentValue = value; }
        void SetExceptional(bool value) { currentValue = value; }
        void Reset() { currentValue = ordinaryValue; }

    private:
        bool ordinaryValue;
        bool currentValue;
    };

    void OnAwake() override;
    void Start() override { StartRoutine(Begin()); }
    void Update() override;

    Routine Begin();
    bool IsOn(std::string_view flag) const { return flags.find(flag)->second.Get(); }
    void Narrate();
    std::string TakeLine();
    void Say(const std::string& line);
    SoundPath PresentSpeaker(const SpokenLine& line);
    SoundPath ChooseVoice(const Character& speaker, const Sprite* portrait);
    void OnLineDone(int handle, bool thenIdle);
    void OfferChoices();
    void CloseMenu();
    void Stop();
    std::optional<SpokenLine> Parse(const std::string& line) const;
    void ProcessTags();
    void ProcessTag(const std::string& word, const std::string& argument);
    /// To every flowchart, unless one is given.
    void Send(std::string_view word, std::string_view argument = {}, Flowchart* receiver = nullptr) const;

    void SyncToFlow(const std::string& name, const ink::Value& value);
    void SyncListToFlow(const std::string& listName);
    const ink::List* FindList(const std::string& name) const;
    FlowVariable* FindMirror(const std::string& name) const;
    void SyncToStory(const std::string& name, const FlowValue& value);
    void SetListItem(const std::string& listName, const std::string& item, bool held);

    void Save(std::string_view origin, std::string_view destination);

    Ref<SayDialog> sayDialog;
    Ref<MenuDialog> menuDialog;
    Color defaultCharacterColor = kBlack;
    bool hideQuestions = true;
    bool echoAnswers = false;
    bool ignoreDialogRegex = false;
    bool choiceTimer = false;
    std::string prefixForAllMessages = "ink ";
    std::string refreshVariablesMessage = "refresh";
    std::string textPauseMessage = "pause";
    std::string textResumeMessage = "resume";
    std::string textStopMessage = "stop";
    std::string saveMessage = "save";
    std::string loadMessage = "load";
    std::string newKnotStitchMessage = "at";
    std::string dialogRegex{SpokenLine::kPattern};
    /// Has a block "Choose 0", "Choose 1" and so on for each option.
    Ref<Flowchart> gatewayFlowchart;
    float defaultChoiceTime = 5.0f;  // seconds

    std::unique_ptr<ink::Story> story;
    std::optional<text::Pattern> compiledDialogRegex;
    std::map<std::string, Ref<Character>> characters;
    std::map<std::string, Flag, std::less<>> flags;
    /// The flowcharts that declare each mirrored global.
    std::map<std::string, std::vector<Ref<Flowchart>>> syncVariables;
    bool beforeFirstSync = true;

    bool pause = true;
    /// The length of the next pause.
    float pauseTime = kInfinity;
    float resumeTime = kInfinity;
    float choiceTime = 0.0f;
    /// Numbers the steps, so that a line which ends after a jump cannot drive the story.
    int narrationHandle = 0;
    std::string lastKnotStitch;
    std::optional<std::string> __lastSpeaker;
    int __lastSFXIndex = -1;
};

}  // namespace Talewire
