/*
 * Builds the speech boxes' own story, from its own file or else from the director's, and hands out
 * its text. A story that follows the director is rebuilt on each change of language, and so loses
 * its place.
 */
#include "game/narrative/speechbox/choose_json_text.h"

#include "engine/text/strings.h"
#include "game/narrative/narrative_director.h"

REGISTER_COMPONENT(ChooseJsonText);

using Talewire::NarrativeDirector;

void ChooseJsonText::Describe(Schema<ChooseJsonText>& schema) { schema.Field("json", &ChooseJsonText::json); }

void ChooseJsonText::Awake() {
    instance = this;
    if (json) story = json->Build();
}

void ChooseJsonText::Start() {
    // A file of its own was built in Awake, and takes no notice of the language.
    if (json) return;
    NarrativeDirector::Instance()->OnLanguageChange.Add(this, &ChooseJsonText::FollowLanguage);
    FollowLanguage();
}

void ChooseJsonText::FollowLanguage() {
    // With no file, the story built before stays.
    if (const Asset<InkFile>& file = NarrativeDirector::Instance()->ink) story = file->Build();
}

std::optional<std::string> ChooseJsonText::GetStoryText(const std::string& knot, const std::string& stitch) {
    if (!story || !story->ChoosePath(knot + "." + stitch)) return std::nullopt;
    return GetContinueStory();
}

std::string ChooseJsonText::GetContinueStory() { return story ? text::Trimmed(story->Continue()) : ""; }

std::string ChooseJsonText::GetContinueMaximallyStory() {
    return story ? text::Trimmed(story->ContinueMaximally()) : "";
}
