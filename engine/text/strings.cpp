/*
 * Trims, replaces, lowercases and parses text byte by byte, returning new values and leaving the
 * caller's text alone.
 */
#include "engine/text/strings.h"

#include <charconv>
#include <cmath>

namespace text {

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    // For two spaces, "ab" and a space, first is 2 and the last letter is at 3, so 3 + 1 - 2 = 2
    // bytes are kept.
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so replacing "a" with "aa" ends. `from` must not
    // be empty, as it would be found at every position.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Lowercase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::optional<float> ParseFloat(std::string_view text) {
    float number = 0.0f;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Trailing characters, as in "1.5x", out-of-range numbers and NaN all give nothing, while
    // infinity is accepted.
    if (error != std::errc() || end != last || std::isnan(number)) return std::nullopt;
    return number;
}

}  // namespace text
