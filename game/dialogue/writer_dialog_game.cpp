/*
 * Reveals a run of words one character per step, rebuilding the whole text each time from what was
 * written before, the visible part and a transparent rest. The run joins _written only at its end,
 * so a stop midway leaves it out.
 */
#include "game/dialogue/writer_dialog_game.h"

#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "game/dialogue/character_anim.h"

REGISTER_COMPONENT(WriterDialogGame);

namespace {

bool IsPunctuation(char32_t character) { return std::u32string_view(U".?!,:;)").find(character) != std::string::npos; }

}  // namespace

void WriterDialogGame::Describe(Schema<WriterDialogGame>& schema) {
    schema.Extends<Writer>();
    schema.Field("_characterAnim", &WriterDialogGame::_characterAnim).Required();
}

void WriterDialogGame::OnCleared() { _characterAnim->StopAppearing(); }

// For whole words, "go on" shows "go" at steps 0 to 2 and everything at step 3, where no further
// space is found.
size_t WriterDialogGame::VisibleLength(const std::u32string& run, size_t step) const {
    return writeWholeWords ? std::min(run.find_first_of(U" \t\n", step), run.size()) : step;
}

Routine WriterDialogGame::DoWords(std::string run, LineToken::Type previous) {
    run = text::ReplaceAll(run, "\\n", "\n");
    if (previous == LineToken::Type::Clear || previous == LineToken::Type::WaitForInputAndClear) {
        // A run of nothing but white space becomes empty.
        run.erase(0, run.find_first_not_of(text::kWhiteSpace));
    }
    const std::u32string characters = text::Decode(run);
    float timeInHand = Time::Delta();

    // One pass more than there are characters: step 0 comes before the first, and the last pass
    // shows the run without a hidden rest.
    for (size_t step = 0; step <= characters.size(); ++step) {
        while (paused && !_exitFlag) co_await NextFrame();
        if (_exitFlag) co_return;

        // The rest is there too, unseen, so that a word does not jump to the next line halfway through.
        const size_t visible = VisibleLength(characters, step);
        targetText->text = _written + text::Encode(characters.substr(0, visible));
        const bool hasRest = visible < characters.size();
        if (hasRest) targetText->text += "<color=#00000000>" + text::Encode(characters.substr(visible)) + "</color>";
        _characterAnim->NewAnimChar(_visibleCount + static_cast<int>(step));
        Notify(&Listener::OnGlyph);
        if (IsHurried()) continue;

        if (visible > 0 && hasRest && IsPunctuation(characters[visible - 1])) co_await Seconds(punctuationPause);
        if (writingSpeed <= 0.0f) continue;
        // Time is kept as a balance, so a speed above the frame rate shows several characters a
        // frame. At 60 a second and frames of 0.04 s it goes 0.04, 0.023, 0.007, -0.01: three
        // steps, then a wait of 0.04 s that leaves 0.03 in hand.
        timeInHand -= 1.0f / writingSpeed;
        if (timeInHand > 0.0f) continue;
        const float wait = std::max(1.0f / writingSpeed, Time::Delta());
        co_await Seconds(wait);
        timeInHand += wait;
    }
    // Unless the dialog was cleared during the last wait.
    if (_exitFlag) co_return;
    _written += run;
    // Counts decoded characters, not bytes, to match the steps given to NewAnimChar.
    _visibleCount += static_cast<int>(characters.size());
}
