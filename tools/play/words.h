#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/value.h"

/// The script is wrong whatever the game does.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game did not do what the script says.
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a script, taken a word at a time. Double quotes keep spaces in a word, and a word that begins with #
/// begins a comment. Taking a word that is missing or of the wrong kind throws BadScript.
class Words {
public:
    /// `folder` is the script's own.
    Words(std::string_view line, std::string folder);

    bool AtEnd() const { return _next == _words.size(); }
    /// The next word, which stays. Empty at the end.
    std::string_view Peek() const { return AtEnd() ? std::string_view() : _words[_next].text; }
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);

    std::string Text();
    /// A file that can be read, named from the script's folder.
    std::string File();
    float Number(float lowest, float highest);
    int Integer();
    /// true, false, null, a number, or else a text. A quoted word is always a text.
    Value Literal();
    /// The rest of the line: null for no word, a literal for one, and a list for several.
    Value Literals();

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    const Word& Take();

    std::string _folder;
    std::vector<Word> _words;
    size_t _next = 0;
};
