#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A piece of a spoken line: a run of words, or one of the tags between them.
struct LineToken {
    enum class Type {
        Words,
        Style,                 // <i>, <b>, <color=...> and their closing tags
        Wait,                  // <w=0.5>
        Clear,                 // <c>
        WaitForInput,          // <wi>
        WaitForInputAndClear,  // <wc>
    };

    Type type = Type::Words;
    /// The words, the style's whole tag, or the seconds to wait.
    std::string text;
};

/// Anything else in angle brackets counts as words.
std::vector<LineToken> SplitLine(std::string_view line);
