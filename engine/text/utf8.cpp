/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of whatever is invalid in either
 * direction. Length and Substring decode the whole text on each call, so their cost grows with its
 * length.
 */
#include "engine/text/utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace text {

std::u32string Decode(std::string_view utf8) {
    if (utf8::is_valid(utf8)) return utf8::utf8to32(utf8);
    // The conversion throws on invalid input, so damaged sequences are replaced first.
    return utf8::utf8to32(utf8::replace_invalid(utf8));
}

std::string Encode(std::u32string_view codePoints) {
    std::string encoded;
    for (char32_t codePoint : codePoints) {
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        // Surrogates and values above 0x10FFFF have no UTF-8 form, and append would throw on them.
        utf8::append(surrogate || codePoint > 0x10FFFF ? U'\uFFFD' : codePoint, encoded);
    }
    return encoded;
}

std::size_t Length(std::string_view utf8) { return Decode(utf8).size(); }

std::string Substring(std::string_view utf8, std::size_t first, std::size_t count) {
    const std::u32string codePoints = Decode(utf8);
    if (first >= codePoints.size()) return {};
    return Encode(std::u32string_view(codePoints).substr(first, count));
}

}  // namespace text
