#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text is kept as UTF-8 and indexed by code point. A damaged sequence reads as U+FFFD.
namespace text {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view codePoints);

/// The number of code points.
std::size_t Length(std::string_view utf8);

/// Up to `count` code points from the code point `first` on; empty when `first` is past the end.
std::string Substring(std::string_view utf8, std::size_t first, std::size_t count = std::string::npos);

}  // namespace text
