#pragma once

#include <optional>
#include <string>

#include "engine/text/pattern.h"

/// A line of the story that is written as  Speaker?portrait "Words."
struct SpokenLine {
    static constexpr std::string_view kPattern =
        R"re(^(?<character>[\w\- ]*)(\?(?<portrait>[\w\-]+))? "(?<text>(("[^"]*")|(.))+?)"?[ ]*$)re";

    /// Nothing if the line is not written that way.
    static std::optional<SpokenLine> Parse(const text::Pattern& pattern, std::string_view line);

    std::string character;
    /// Empty if the line names none.
    std::string portrait;
    std::string text;
};
