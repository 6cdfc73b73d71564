/*
 * Reads one number from a text with a parser that ignores the locale.
 */
#include "game/core/audio/parameter_text.h"

#include <charconv>
#include <cmath>

std::optional<float> ParseParameterValue(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The parser stops at the first character that it cannot use, so "3x" is refused only by the
    // test for the end. The words "inf" and "nan" do parse, and isfinite turns them away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}
