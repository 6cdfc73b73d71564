/*
 * Ties a speaker's data to its field names, and works out the name of a portrait and the name to
 * show.
 */
#include "game/dialogue/character.h"

#include "engine/flowchart/flow_variable.h"
#include "engine/text/strings.h"
#include "game/dialogue/say_dialog.h"

REGISTER_COMPONENT(Character);

void Character::Describe(Schema<Character>& schema) {
    schema.Field("nameText", &Character::nameText);
    schema.Field("inkKey", &Character::inkKey);
    schema.Field("nameColor", &Character::nameColor);
    schema.Field("portraits", &Character::portraits);
    schema.Field("voices", &Character::voices);
    schema.Field("facing", &Character::facing);
    schema.Field("sayDialog", &Character::sayDialog);
    schema.Field("description", &Character::description);
    schema.Field("profileSprite", &Character::profileSprite);
}

std::string Character::PortraitName(const Sprite& portrait) {
    // Without a folder, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
    // "Faces/Sad" becomes "sad".
    return text::Lowercase(portrait.name.substr(portrait.name.rfind('/') + 1));
}

std::string Character::ShownName() const {
    // Looked up on each call, so a changed word shows the next time. A missing or empty one falls
    // back to nameText.
    const std::string* word = GlobalVariables::Get().FindAs<std::string>(inkKey);
    return word && !word->empty() ? *word : nameText;
}
