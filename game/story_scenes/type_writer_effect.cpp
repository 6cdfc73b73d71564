/*
 * Reveals a string in the Text found by Start, one code point per interval. StartEffect stores the
 * string and switches Update on; Update adds up frame time, lengthens the shown prefix and, once
 * that is as long as the string, switches itself off and sets showEnd to 1.
 */
#include "game/story_scenes/type_writer_effect.h"

#include "engine/text/utf8.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(TypeWriterEffect);

namespace {

constexpr float kShortestInterval = 0.05f;

}  // namespace

void TypeWriterEffect::Describe(Schema<TypeWriterEffect>& schema) {
    schema.Field("charsPerSecond", &TypeWriterEffect::charsPerSecond);
    schema.Status("showEnd", &TypeWriterEffect::showEnd);
    schema.Operation("StartEffect", &TypeWriterEffect::StartEffect);
    schema.Operation("SetCharsPerSecond", &TypeWriterEffect::SetCharsPerSecond);
}

void TypeWriterEffect::Start() {
    showEnd = 0;
    charsPerSecond = std::max(charsPerSecond, kShortestInterval);
    myText = Get<Text>();
    myText->text.clear();
}

void TypeWriterEffect::StartEffect(const std::optional<std::string>& word) {
    isActive = true;
    if (word) {
        words = *word;
    } else {
        Log::Error("字符为空");
    }
}

void TypeWriterEffect::Update() {
    if (!isActive) return;
    timer += Time::Delta();
    if (timer < charsPerSecond) return;

    timer = 0.0f;
    myText->text = text::Substring(words, 0, ++currentPos);
    // Both sizes are in bytes while currentPos counts code points, so the size of the shown prefix
    // is also the index of the next byte to come.
    if (myText->text.size() == words.size()) {
        isActive = false;
        currentPos = 0;
        showEnd = 1;
    } else if (words[myText->text.size()] == '\n') {
        charsPerSecond = defaultSpeed;
    }
}
