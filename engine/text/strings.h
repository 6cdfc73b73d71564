#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small jobs on UTF-8 text. None of them depends on the locale.
namespace text {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string Trimmed(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Only ASCII letters change.
std::string Lowercase(std::string text);
/// Nothing unless the whole text is a number.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace text
