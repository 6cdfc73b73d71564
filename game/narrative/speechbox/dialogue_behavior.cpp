/*
 * Runs the conversations of one object: a start event picks the first dialogue on offer, and each
 * continue event completes the line being written, fetches the next one or closes. The lines and
 * their speaker tags come from ChooseJsonText; WriteLine passes them to DialogueTextBox and raises
 * the characters' actions. _selectedDialogue marks a conversation in progress, and ShowBox and
 * Close read it unchecked, so it must be set before either is called. Both Close and a start with
 * nothing to offer lead to LevelEditor's FinishDialogue.
 */
#include "game/narrative/speechbox/dialogue_behavior.h"

#include "game/core/framework/level_editor.h"
#include "game/core/framework/log_utils.h"
#include "game/narrative/speechbox/choose_json_text.h"
#include "game/narrative/speechbox/dialogue_text_box.h"
#include "game/narrative/speechbox/set_dialogue_animation.h"

REGISTER_COMPONENT(DialogueBehavior);

namespace {

bool IsOnOffer(const DialogueConfig& dialogue) {
    if (dialogue.once && dialogue.happened) return false;
    if (dialogue.variableToWork.empty()) return true;
    const ink::Story* story = ChooseJsonText::instance->GetStory();
    const bool* gate = story ? std::get_if<bool>(story->FindVariable(dialogue.variableToWork)) : nullptr;
    // A missing story, an unknown name and a value that is no boolean all keep the conversation
    // back.
    return gate && *gate;
}

std::string SpeakerOfLine(const std::string& whenUntagged) {
    // The tags are those of the line last taken from the story, so this has to follow GetStoryText
    // or GetContinueStory.
    const std::vector<std::string> tags = ChooseJsonText::instance->GetStory()->CurrentTags();
    return tags.empty() ? whenUntagged : tags.front();
}

}  // namespace

void DialogueConfig::Describe(Schema<DialogueConfig>& schema) {
    schema.Field("knotTag", &DialogueConfig::knotTag).Required();
    schema.Field("stitch", &DialogueConfig::stitch).Required();
    schema.Field("variableToWork", &DialogueConfig::variableToWork);
    schema.Field("once", &DialogueConfig::once);
    schema.Field("happened", &DialogueConfig::happened);
    schema.Field("camSize", &DialogueConfig::camSize).Required();
    schema.Field("camOffset", &DialogueConfig::camOffset);
}

void DialogueCharacter::Describe(Schema<DialogueCharacter>& schema) {
    schema.Field("tag", &DialogueCharacter::tag).Required();
    schema.Field("charTransform", &DialogueCharacter::charTransform);
    schema.Field("setDialogueAnimation", &DialogueCharacter::setDialogueAnimation);
    schema.Field("boxPosition", &DialogueCharacter::boxPosition);
    schema.Field("activeAnimDialogue", &DialogueCharacter::activeAnimDialogue);
    schema.Field("desactiveAnimDialogue", &DialogueCharacter::desactiveAnimDialogue);
}

void DialogueBehavior::Describe(Schema<DialogueBehavior>& schema) {
    schema.Field("dialogues", &DialogueBehavior::dialogues);
    schema.Field("chars", &DialogueBehavior::chars);
    schema.Field("target", &DialogueBehavior::target);
}

void DialogueBehavior::OnEnable() {
    LevelEditor::instance->OnStartDialogue.AddWhileEnabled(this, &DialogueBehavior::DoDialogue);
    LevelEditor::instance->OnContinueDialogue.AddWhileEnabled(this, &DialogueBehavior::ContinueDialogue);
}

void DialogueBehavior::OnDisable() {
    // The two instances may already be gone when a whole scene is taken down, and Close needs
    // both.
    if (_selectedDialogue && DialogueTextBox::instance && LevelEditor::instance) Close();
}

void DialogueBehavior::DoDialogue(SceneObject* object) {
    const auto offered = object == &Object() ? std::ranges::find_if(dialogues, IsOnOffer) : dialogues.end();
    if (offered == dialogues.end()) return LevelEditor::instance->FinishDialogue();
    _selectedDialogue = offered - dialogues.begin();
    // Opened before the first line is fetched, since WriteStartText closes the box again if the
    // story lacks the place.
    ShowBox(true);
    WriteStartText(*offered);
}

void DialogueBehavior::ContinueDialogue(SceneObject* object) {
    if (object != &Object() || !_selectedDialogue) return;
    // With two lines and quick presses, the first press completes line one, the second fetches
    // line two, the third completes it and the fourth closes.
    if (DialogueTextBox::instance->writingText) {
        DialogueTextBox::instance->SetTextImmediately(__text);
    } else if (ChooseJsonText::instance->GetCanContinue()) {
        WriteContinueText(ChooseJsonText::instance->GetContinueStory());
    } else {
        Close();
    }
}

void DialogueBehavior::WriteStartText(const DialogueConfig& dialogue) {
    const std::optional<std::string> line = ChooseJsonText::instance->GetStoryText(dialogue.knotTag, dialogue.stitch);
    if (!line) return Close();
    LogUtils::debugLog(TAG, "WriteStartText->__text:" + *line);
    const std::string speaker = SpeakerOfLine("");
    // Text left by the same speaker fades out first; after another speaker it is cleared at once.
    // _lastTag outlives a conversation, so the first line is compared with the last one of the
    // conversation before.
    WriteLine(*line, speaker, /*withoutFadeOut=*/speaker != _lastTag);
}

void DialogueBehavior::WriteContinueText(std::string line) {
    WriteLine(std::move(line), SpeakerOfLine(_lastTag), /*withoutFadeOut=*/false);
}

void DialogueBehavior::WriteLine(std::string line, const std::string& speaker, bool withoutFadeOut) {
    __text = std::move(line);
    // The silent ones first: one figure may answer to several tags, one for each language.
    for (const DialogueCharacter& character : chars) {
        if (character.tag != speaker) character.desactiveAnimDialogue.Raise(true);
    }
    const auto talking = std::ranges::find(chars, speaker, &DialogueCharacter::tag);
    // With a tag that no entry has, the box and _lastTag stay as they were.
    if (talking == chars.end()) return;
    DialogueTextBox::instance->SetText(__text, speaker, withoutFadeOut);
    _lastTag = speaker;
    talking->activeAnimDialogue.Raise(true);
}

void DialogueBehavior::ShowBox(bool open) const {
    const DialogueConfig& dialogue = dialogues[*_selectedDialogue];
    DialogueTextBox::instance->ActiveDialogueBox(open, dialogue.camSize, dialogue.camOffset, target.Get());
}

void DialogueBehavior::Close() {
    DialogueConfig& dialogue = dialogues[*_selectedDialogue];
    if (dialogue.once) dialogue.happened = true;
    ShowBox(false);
    // Only now, since ShowBox still needs the choice. From here on further presses are ignored,
    // and OnDisable does not close a second time.
    _selectedDialogue.reset();
    for (const DialogueCharacter& character : chars) character.desactiveAnimDialogue.Raise(true);
    // Once this press has gone by: freed within it, she would jump, or begin the conversation again.
    CallAfter(0.0f, [] { LevelEditor::instance->FinishDialogue(); });
}
