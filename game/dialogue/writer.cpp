/*
 * Runs a line as nested routines: Write splits it into tokens, DoToken acts on each, and
 * DoWaitForInput holds until the player goes on. Input and stops arrive as flags that the routines
 * read at their next step. Write resets both flags, so a new line should start only once IsWriting
 * is false.
 */
#include "game/dialogue/writer.h"

#include "engine/text/strings.h"

using enum LineToken::Type;

void Writer::Describe(Schema<Writer>& schema) {
    schema.Field("targetText", &Writer::targetText).Required();
    schema.Field("writingSpeed", &Writer::writingSpeed);
    schema.Field("punctuationPause", &Writer::punctuationPause);
    schema.Field("writeWholeWords", &Writer::writeWholeWords);
    schema.Field("instantComplete", &Writer::instantComplete);
    schema.Field("paused", &Writer::paused);
    schema.Status("isWriting", &Writer::IsWriting);
    schema.Status("isWaitingForInput", &Writer::IsWaitingForInput);
    schema.Operation("OnNextLineEvent", &Writer::OnNextLineEvent);
}

// A routine stopped here never reaches the end of Write, so the states are cleared by hand;
// otherwise DoSay would go on waiting for the old line.
void Writer::OnDisable() {
    StopAllRoutines();
    _isWriting = false;
    _isWaitingForInput = false;
}

Routine Writer::Write(DialogLine line) {
    if (line.clearPrevious) ClearText();
    _inputFlag = false;
    _exitFlag = false;
    _isWriting = true;
    Notify(&Listener::OnStart, SoundPath());

    // Starting from Words lets the first run keep its leading spaces.
    LineToken::Type previous = Words;
    for (const LineToken& token : SplitLine(line.text)) {
        if (_exitFlag) break;
        co_await DoToken(token, std::exchange(previous, token.type));
    }
    Notify(&Listener::OnAllWordsWritten);
    if (line.waitForInput && !_exitFlag) co_await DoWaitForInput();

    // Cleared before onComplete, so that the callback finds the writer free for another line.
    _isWriting = false;
    Notify(&Listener::OnEnd, line.stopVoiceover);
    if (line.onComplete) line.onComplete();
}

Routine Writer::DoToken(LineToken token, LineToken::Type previous) {
    if (token.type == Words) co_await DoWords(token.text, previous);
    if (token.type == Style) _written += token.text;
    // A hurry skips a wait that has not begun; one under way runs out. A number that can't be read
    // waits 0 s.
    if (token.type == Wait && !IsHurried()) co_await Seconds(text::ParseFloat(token.text).value_or(0.0f));
    if (token.type == WaitForInput || token.type == WaitForInputAndClear) co_await DoWaitForInput();
    if (token.type == Clear || token.type == WaitForInputAndClear) ClearText();
}

Routine Writer::DoWaitForInput() {
    Notify(&Listener::OnPause);
    // An earlier press that hurried the words must not answer this wait, and the press that ends
    // it must not hurry the words that follow.
    _inputFlag = false;
    _isWaitingForInput = true;
    co_await Until([this] { return _inputFlag || _exitFlag; });
    _isWaitingForInput = false;
    _inputFlag = false;
    Notify(&Listener::OnResume);
}

void Writer::Stop() {
    if (_isWriting) _exitFlag = true;
}

void Writer::ClearText() {
    targetText->text.clear();
    _written.clear();
    _visibleCount = 0;
    OnCleared();
}

void Writer::OnNextLineEvent() {
    _inputFlag = true;
    if (_isWriting) Notify(&Listener::OnInput);
}
