/*
 * Cuts a spoken line into tokens from left to right. SplitLine finds the next piece and ReadTag
 * decides whether it is a known tag; a piece that is not becomes words, so no text is lost.
 */
#include "game/dialogue/line_markup.h"

#include <optional>

#include "engine/ui/markup.h"

namespace {

std::optional<LineToken> ReadTag(std::string_view tag) {
    using enum LineToken::Type;
    constexpr std::string_view kWait = "<w=";
    if (tag == "<c>") return LineToken{Clear};
    if (tag == "<wi>") return LineToken{WaitForInput};
    if (tag == "<wc>") return LineToken{WaitForInputAndClear};
    if (tag == "<br>") return LineToken{Words, "\n"};
    if (tag.starts_with(kWait)) {
        // Takes off the prefix and the closing bracket: a wait tag for 0.5 has 7 characters, and 7
        // - 3 - 1 leaves the 3 of the number.
        return LineToken{Wait, std::string(tag.substr(kWait.size(), tag.size() - kWait.size() - 1))};
    }
    if (ui::ParseMarkup(tag, FontStyle::Regular).empty()) return LineToken{Style, std::string(tag)};
    return std::nullopt;
}

}  // namespace

std::vector<LineToken> SplitLine(std::string_view line) {
    std::vector<LineToken> tokens;
    while (!line.empty()) {
        const size_t close = line.starts_with('<') ? line.find('>') : line.npos;
        const std::optional<LineToken> tag = close == line.npos ? std::nullopt : ReadTag(line.substr(0, close + 1));
        // The search starts at 1 to step over a bracket that opened no tag, so every pass removes
        // something and the loop ends.
        const size_t length = tag ? close + 1 : std::min(line.find('<', 1), line.size());
        tokens.push_back(tag.value_or(LineToken{LineToken::Type::Words, std::string(line.substr(0, length))}));
        line.remove_prefix(length);
    }
    return tokens;
}
