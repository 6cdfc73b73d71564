#pragma once

#include <functional>

#include "engine/ui/text.h"
#include "game/dialogue/line_markup.h"
#include "game/dialogue/writer_listener.h"

/// One line for a say dialog to write.
struct DialogLine {
    std::string text;
    bool clearPrevious = true;
    bool waitForInput = true;
    bool fadeWhenDone = true;
    bool stopVoiceover = true;
    SoundPath voice;
    /// Also called for a line that was stopped.
    std::function<void()> onComplete;
};

/// Works through a line: its words, its waits, and the wait for the player at its end. How the words appear is up to a
/// subclass.
class Writer : public Component {
public:
    static void Describe(Schema<Writer>& schema);

    Routine Write(DialogLine line);
    /// The line ends within a frame or, in a timed wait, when that is over.
    void Stop();
    void ClearText();
    /// The player asks to go on.
    void OnNextLineEvent();

    /// From the start of a line to its end, waits included.
    bool IsWriting() const { return _isWriting; }
    bool IsWaitingForInput() const { return _isWaitingForInput; }

    bool paused = false;

protected:
    using Listener = Quellmark::Corvane::Dialogue::IWriterListener;

    /// Shows a run of words after `_written`, and adds it there.
    virtual Routine DoWords(std::string run, LineToken::Type previous) = 0;
    virtual void OnCleared() {}

    template <class Method, class... Arguments>
    void Notify(Method method, const Arguments&... arguments) {
        for (Listener* listener : Object().GetAllInChildren<Listener>()) (listener->*method)(arguments...);
    }

    /// The player has asked for the rest of the line at once.
    bool IsHurried() const { return instantComplete && _inputFlag; }

    Ref<Text> targetText;
    /// Characters a second. At 0 the words appear at once.
    float writingSpeed = 60.0f;
    float punctuationPause = 0.25f;  // seconds
    bool writeWholeWords = false;

    /// What has been shown so far, with its markup, and how many characters that is.
    std::string _written;
    int _visibleCount = 0;
    bool _exitFlag = false;

private:
    void OnDisable() override;

    Routine DoToken(LineToken token, LineToken::Type previous);
    Routine DoWaitForInput();

    bool instantComplete = true;

    bool _inputFlag = false;
    bool _isWriting = false;
    bool _isWaitingForInput = false;
};
