/*
 * Plays an ink story through a say dialog and a choice menu. Narrate takes lines until one has
 * words, which Say shows; when the dialog is done, OnLineDone narrates on or idles. With no line
 * left, Narrate offers the choices, and OnOptionChosen takes up the answer, or it stops. The tags
 * of a line set the pause, the timer and the flags, or go out as flowchart messages. Narrate, Say
 * and Stop all raise narrationHandle, so that the callback of an older line no longer counts.
 */
#include "game/narrative/narrative_director.h"

#include "engine/flowchart/flowchart.h"
#include "engine/text/strings.h"
#include "game/dialogue/character.h"
#include "game/dialogue/menu_dialog.h"
#include "game/dialogue/say_dialog.h"
#include "game/narrative/localization_manager.h"

namespace Talewire {

REGISTER_COMPONENT(NarrativeDirector);

namespace {

constexpr std::string_view TagSeparators = " \t";

/// The argument of the tag "pause" or "timer".
void ReadSeconds(float& seconds, const std::string& word, const std::string& argument, float whenBare) {
    // A bare tag takes whenBare, so "pause" alone waits without end while "pause 2" waits two
    // seconds. An argument that is no number gives a warning and leaves the old value.
    const std::optional<float> parsed = argument.empty() ? whenBare : text::ParseFloat(argument);
    if (!parsed) Log::Warning("Could not parse argument {} for command #{}", argument, word);
    seconds = parsed.value_or(seconds);
}

}  // namespace

void NarrativeDirector::Describe(Schema<NarrativeDirector>& schema) {
    schema.Extends<Singleton>();
    schema.Field("ink", &NarrativeDirector::ink);
    schema.Field("sayDialog", &NarrativeDirector::sayDialog);
    schema.Field("menuDialog", &NarrativeDirector::menuDialog);
    schema.Field("defaultCharacterColor", &NarrativeDirector::defaultCharacterColor);
    schema.Field("hideQuestions", &NarrativeDirector::hideQuestions);
    schema.Field("echoAnswers", &NarrativeDirector::echoAnswers);
    schema.Field("autoProceed", &NarrativeDirector::autoProceed);
    schema.Field("ignoreDialogRegex", &NarrativeDirector::ignoreDialogRegex);
    schema.Field("choiceTimer", &NarrativeDirector::choiceTimer);
    schema.Field("prefixForAllMessages", &NarrativeDirector::prefixForAllMessages);
    schema.Field("refreshVariablesMessage", &NarrativeDirector::refreshVariablesMessage);
    schema.Field("textPauseMessage", &NarrativeDirector::textPauseMessage);
    schema.Field("textResumeMessage", &NarrativeDirector::textResumeMessage);
    schema.Field("textStopMessage", &NarrativeDirector::textStopMessage);
    schema.Field("saveMessage", &NarrativeDirector::saveMessage);
    schema.Field("loadMessage", &NarrativeDirector::loadMessage);
    schema.Field("newKnotStitchMessage", &NarrativeDirector::newKnotStitchMessage);
    schema.Field("dialogRegex", &NarrativeDirector::dialogRegex);
    schema.Field("gatewayFlowchart", &NarrativeDirector::gatewayFlowchart);
    schema.Field("defaultChoiceTime", &NarrativeDirector::defaultChoiceTime);
    schema.Status("pause", &NarrativeDirector::pause);
    schema.Status("LastDialog", &NarrativeDirector::LastDialog);
    schema.Operation("JumpTo", &NarrativeDirector::JumpTo);
    schema.Operation("Resume", &NarrativeDirector::Resume);
    schema.Operation("ClearCurrentDialog", &NarrativeDirector::ClearCurrentDialog);
    schema.Operation("ManualSaveCheckpoint", &NarrativeDirector::ManualSaveCheckpoint);
    schema.Operation("ManualSaveSnapshot", &NarrativeDirector::ManualSaveSnapshot);
    schema.Operation("ManualLoad", &NarrativeDirector::ManualLoad);
}

void NarrativeDirector::OnAwake() {
    if (!gatewayFlowchart) gatewayFlowchart = Object().GetInChildren<Flowchart>();
    choiceTime = defaultChoiceTime;
    // These keys are the words that tags use, as in "on hide" or "no auto", and the same ones that
    // IsOn is asked for.
    flags = {{"hide", Flag(hideQuestions)},
             {"echo", Flag(echoAnswers)},
             {"auto", Flag(autoProceed)},
             {"verbatim", Flag(ignoreDialogRegex)},
             {"timer", Flag(choiceTimer)}};
}

Routine NarrativeDirector::Begin() {
    // CurrentLanguage is null until LocalizationManager has started, so it is read only after the
    // frame has ended.
    co_await EndOfFrame();
    compiledDialogRegex.emplace(dialogRegex);
    if (!compiledDialogRegex->Error().empty()) LogError(compiledDialogRegex->Error());
    SwitchLanguage(LocalizationManager::Instance()->CurrentLanguage);
    // The director begins by waiting. JumpTo ends the wait at once; otherwise Update ends it when
    // pauseTime is over.
    Idle();
}

void NarrativeDirector::Update() {
    if (pause && Time::Now() >= resumeTime) Resume(false);
}

void NarrativeDirector::JumpTo(const std::string& path) {
    // With the last speaker and face forgotten, the first speaker after a jump is heard even if it
    // is the same one as before.
    __lastSpeaker.reset();
    __lastSFXIndex = -1;
    CloseMenu();
    if (!story) LogError(fmt::format("there is no story yet to find '{}' in", path));
    if (!story || !story->ChoosePath(path)) {
        Stop();
        return;
    }
    Send(textResumeMessage);
    // The jump can come in the middle of a line, when nothing is paused, so Resume has to be
    // forced.
    Resume(true);
}

void NarrativeDirector::Resume(bool force) {
    // Without a pause or force this does nothing, so a stray call cannot start a second narration
    // over the running one.
    if (!pause && !force) return;
    pause = false;
    // This must be zero before Narrate, or the next line would see the old pause and idle again
    // when it is done.
    pauseTime = 0.0f;
    Send(textResumeMessage);
    Narrate();
}

void NarrativeDirector::Idle() {
    pause = true;
    // An infinite pauseTime makes resumeTime infinite too, and Update then never finds it due.
    // Only Resume or JumpTo goes on from there.
    resumeTime = Time::Now() + pauseTime;
    Log::Info("Idling {}", std::isinf(resumeTime) ? "until further notice" : fmt::format("for {}s", pauseTime));
    Send(textPauseMessage);
}

void NarrativeDirector::OnOptionChosen(int index) {
    if (!story || !story->Choose(index)) {
        CloseMenu();
        Stop();
        return;
    }
    // The first line after a choice is taken for the echo of its text. It is read past TakeLine,
    // so its tags are not processed.
    if (!IsOn("echo") && CanContinue()) story->Continue();
    Narrate();
}

void NarrativeDirector::OnOff(std::string_view flag, bool value) {
    // A name that is not among the flags is ignored without a message.
    if (const auto found = flags.find(flag); found != flags.end()) found->second.Set(value);
}

void NarrativeDirector::YesNo(std::string_view flag, bool value) {
    // TakeLine resets every flag before it processes the tags of the next line, which is where
    // "yes" and "no" differ from "on" and "off".
    if (const auto found = flags.find(flag); found != flags.end()) found->second.SetExceptional(value);
}

void NarrativeDirector::Narrate() {
    ++narrationHandle;
    // A stretch of story with no words, such as a knot that only sets variables, is played through unseen.
    while (CanContinue()) {
        const std::string line = TakeLine();
        if (!text::Trimmed(line).empty()) return Say(line);
        // A line without words can still carry a pause tag. Idling here keeps the pause in its
        // place, before the next spoken line and not after it.
        if (pauseTime > 0.0f) return Idle();
    }
    if (story && !story->CurrentChoices().empty()) return OfferChoices();
    Stop();
}

// The story must be there and able to continue, which Narrate checks before each call.
std::string NarrativeDirector::TakeLine() {
    // The reset has to come before ProcessTags, or it would undo what the tags of this line set.
    for (auto& [name, flag] : flags) flag.Reset();
    std::string line = story->Continue();
    if (line.ends_with('\n')) line.pop_back();
    if (beforeFirstSync) SyncAllVariablesToFlow();
    beforeFirstSync = false;
    // Asked after Continue, so it is true when this line is the last one before the choices or the
    // end.
    LastDialog = !CanContinue();
    ProcessTags();
    return line;
}

std::optional<SpokenLine> NarrativeDirector::Parse(const std::string& line) const {
    // No result means that the caller shows the line as written.
    if (IsOn("verbatim") || !compiledDialogRegex) return std::nullopt;
    return SpokenLine::Parse(*compiledDialogRegex, line);
}

void NarrativeDirector::Say(const std::string& line) {
    if (!sayDialog) {
        LogError("the scene has no say dialog");
        return Stop();
    }
    const std::optional<SpokenLine> spoken = Parse(line);
    CurrentSayDialog = sayDialog;
    SoundPath voice;
    // The second test is for a character that is listed but whose reference is empty. A name that
    // is not listed is still shown, in the default colour and with no portrait or voice.
    if (spoken && characters.contains(spoken->character) && characters.at(spoken->character)) {
        voice = PresentSpeaker(*spoken);
    } else {
        sayDialog->SetCharacterName(spoken ? spoken->character : "", defaultCharacterColor);
        sayDialog->SetCharacterImage(nullptr);
    }

    // The callback keeps the handle and the pause as they are now. If this line has handle 7 and a
    // jump comes before it ends, Narrate raises the handle to 8 or more, and OnLineDone drops the
    // 7. The reference to the director is tested as well, since the dialog may finish after the
    // director is gone.
    const auto onComplete = [self = Ref(this), handle = ++narrationHandle, thenIdle = pauseTime > 0.0f] {
        if (self) self->OnLineDone(handle, thenIdle);
    };
    StartRoutine(CurrentSayDialog->DoSay({.text = spoken ? spoken->text : line,
                                          .waitForInput = !IsOn("auto"),
                                          .fadeWhenDone = CanContinue() || IsOn("hide"),
                                          .voice = voice,
                                          .onComplete = onComplete}));
}

SoundPath NarrativeDirector::PresentSpeaker(const SpokenLine& line) {
    const Character& speaker = *characters.at(line.character);
    const Sprite* portrait = FindPortrait(speaker, line.portrait);
    // Say has already set the shared dialog, and a speaker with its own one replaces it here,
    // before the name and portrait are set on it.
    if (speaker.sayDialog) CurrentSayDialog = speaker.sayDialog;
    CurrentSayDialog->SetCharacter(speaker);
    CurrentSayDialog->SetCharacterImage(portrait);
    return ChooseVoice(speaker, portrait);
}

SoundPath NarrativeDirector::ChooseVoice(const Character& speaker, const Sprite* portrait) {
    const auto found = std::ranges::find(speaker.portraits, portrait);
    const int index = found == speaker.portraits.end() ? -1 : static_cast<int>(found - speaker.portraits.begin());
    // Only a new speaker, or a new face, is heard.
    if (speaker.nameText == __lastSpeaker && index == __lastSFXIndex) return {};
    __lastSpeaker = speaker.nameText;
    __lastSFXIndex = index;
    // Voices and portraits are matched by position. With three portraits and two voices, the third
    // face is silent, and so is a speaker with no portraits, whose index is -1.
    return index >= 0 && index < std::ssize(speaker.voices) ? speaker.voices[index] : SoundPath();
}

// An exact name wins, then the last portrait whose name contains the wanted one, then the first
// portrait. Among "calm", "sad" and "sadder", "sad" gives "sad", "sa" gives "sadder" and "angry"
// gives "calm".
const Sprite* NarrativeDirector::FindPortrait(const Character& speaker, const std::string& name) {
    if (speaker.portraits.empty()) return nullptr;
    const Sprite* candidate = speaker.portraits.front();
    if (name.empty() || speaker.portraits.size() < 2) return candidate;

    const std::string wanted = text::Lowercase(name);
    for (const Sprite* portrait : speaker.portraits) {
        if (!portrait) {
            Log::Warning("Portrait not found: {} - {}", speaker.Name(), wanted);
            continue;
        }
        const std::string portraitName = Character::PortraitName(*portrait);
        if (portraitName == wanted) return portrait;
        if (portraitName.find(wanted) != portraitName.npos) candidate = portrait;
    }
    return candidate;
}

void NarrativeDirector::OnLineDone(int handle, bool thenIdle) {
    if (handle != narrationHandle) {
        Log::Info("Discarding orphan action associated with expired narration handle {}", handle);
    } else if (thenIdle) {
        Idle();
    } else {
        Narrate();
    }
}

void NarrativeDirector::OfferChoices() {
    if (!menuDialog) {
        LogError("the scene has no choice menu");
        return Stop();
    }
    menuDialog->SetActive(true);
    menuDialog->Clear();
    if (IsOn("hide")) menuDialog->HideSayDialog();

    for (const ink::Choice& choice : story->CurrentChoices()) {
        const std::string blockName = fmt::format("Choose {}", choice.index);
        FlowBlock* block = gatewayFlowchart ? gatewayFlowchart->FindBlock(blockName) : nullptr;
        // The option is still offered without its block, so the menu shows every choice of the
        // story.
        if (!block) Log::Error("Choice block #{} does not exist in the Gateway Flowchart", choice.index);
        // Choices go through the same pattern as lines, so a speaker's name written before the
        // words is left out of the option.
        const std::optional<SpokenLine> spoken = Parse(choice.text);
        menuDialog->AddOption(spoken ? spoken->text : choice.text, /*interactable=*/true, /*hidden=*/false, block);
        // The timer is handed the block of choice 0, with the seconds that a "timer" tag or
        // defaultChoiceTime has set.
        if (choice.index == 0 && IsOn("timer")) menuDialog->ShowTimer(choiceTime, block);
    }
}

void NarrativeDirector::CloseMenu() {
    if (!menuDialog || !menuDialog->IsActive()) return;
    menuDialog->Clear();
    menuDialog->SetActive(false);
}

void NarrativeDirector::Stop() {
    // A line that is still being said must not narrate on after the stop, and raising the handle
    // makes its callback lapse.
    ++narrationHandle;
    pause = false;
    Send(textStopMessage);
    // The listeners are moved out before they are called, so each hears of one stop only, and one
    // that subscribes again while being called waits for the next stop.
    std::exchange(OnStoryStop, {}).Raise();
}

void NarrativeDirector::ProcessTags() {
    for (const std::string& written : story->CurrentTags()) {
        const std::string tag = text::Trimmed(written);
        const size_t split = tag.find_first_of(TagSeparators);
        // "Pause 2" becomes the word "pause" and the argument "2". Only the word is put in lower
        // case, and a tag without a separator has an empty argument.
        ProcessTag(text::Lowercase(tag.substr(0, split)), split == tag.npos ? "" : tag.substr(split + 1));
    }
}

void NarrativeDirector::ProcessTag(const std::string& word, const std::string& argument) {
    if (word == "pause") {
        ReadSeconds(pauseTime, word, argument, kInfinity);
    } else if (word == "timer") {
        ReadSeconds(choiceTime, word, argument, defaultChoiceTime);
    } else if (word == "on" || word == "off") {
        OnOff(argument, word == "on");
    } else if (word == "yes" || word == "no") {
        YesNo(argument, word == "yes");
    } else {
        // Any other tag is broadcast, so a story can start flowchart blocks with words of its own.
        Send(word, argument);
    }
}

void NarrativeDirector::Send(std::string_view word, std::string_view argument, Flowchart* receiver) const {
    std::string message = fmt::format("{}{} {}", prefixForAllMessages, word, argument);
    // With no argument the format leaves a space at the end, which would keep the message from
    // matching its name. If all is blank, the search gives npos, npos + 1 is 0, and the whole
    // message is erased.
    message.erase(message.find_last_not_of(text::kWhiteSpace) + 1);
    if (receiver) {
        receiver->SendMessage(message);
    } else {
        Flowchart::BroadcastMessage(message);
    }
}

void NarrativeDirector::ClearCurrentDialog() {
    // The member is emptied first, so a second call finds no dialog and does nothing.
    const Ref<SayDialog> dialog = std::exchange(CurrentSayDialog, {});
    if (!dialog) return;
    dialog->fadeWhenDone = true;
    dialog->Clear();
    dialog->Stop();
}

void NarrativeDirector::ReplaceSayDialog(SayDialog* dialog) { sayDialog = dialog; }

void NarrativeDirector::ReplaceMenuDialog(MenuDialog* menu) { menuDialog = menu; }

void NarrativeDirector::LoadCharacters() {
    characters.clear();
    // If two characters share a name, the first one found keeps it.
    for (Character* character : World::Get().FindAll<Character>()) characters.try_emplace(character->Name(), character);
}

// This and MaxContinue read the story directly and not through TakeLine, so tags have no effect,
// flags are not reset and LastDialog stays as it was.
std::string NarrativeDirector::GetNextLine() { return story ? text::Trimmed(story->Continue()) : ""; }

std::string NarrativeDirector::MaxContinue() { return story ? text::Trimmed(story->ContinueMaximally()) : ""; }

std::string NarrativeDirector::GetLine(const std::string& path) {
    // Moves the story to the path as JumpTo does, but starts no narration. With no story, or a
    // path that is not found, the text is empty.
    return story && story->ChoosePath(path) ? text::Trimmed(story->CurrentText()) : "";
}

}  // namespace Talewire
