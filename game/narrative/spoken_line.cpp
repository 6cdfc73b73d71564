/*
 * Matches a line against the caller's pattern and turns its three named groups into a SpokenLine.
 */
#include "game/narrative/spoken_line.h"

std::optional<SpokenLine> SpokenLine::Parse(const text::Pattern& pattern, std::string_view line) {
    std::optional<text::Pattern::Groups> groups = pattern.Match(line);
    if (!groups) return std::nullopt;
    return SpokenLine{(*groups)["character"], (*groups)["portrait"], (*groups)["text"]};
}
