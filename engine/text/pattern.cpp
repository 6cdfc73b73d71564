/*
 * Wraps PCRE2: the constructor compiles an expression once and notes the number of each named
 * group, and Match uses those numbers to pick the captures out of the result. If compiling fails,
 * `_compiled` stays null, which makes Match return nothing, and `_error` holds the reason.
 */
#include "engine/text/pattern.h"

// Has to come before pcre2.h, which needs it to map its generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <array>

namespace text {
namespace {

/// An empty view may hold a null pointer, which the library refuses.
PCRE2_SPTR Bytes(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::map<std::string, size_t> GroupNumbers(const pcre2_code* code) {
    uint32_t count = 0;
    uint32_t entrySize = 0;
    PCRE2_SPTR entry = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &entry);

    // An entry is the group's number in two bytes, high first, and then its name.
    std::map<std::string, size_t> numbers;
    for (uint32_t index = 0; index < count; ++index, entry += entrySize) {
        // Bytes 1 and 4 make group 260. The name ends in a zero byte, so it can be read as a C
        // string.
        numbers[reinterpret_cast<const char*>(entry + 2)] = entry[0] << 8 | entry[1];
    }
    return numbers;
}

}  // namespace

struct Pattern::Compiled {
    // Takes ownership of the code. `code` is declared first, so it is already held if building the
    // map throws.
    explicit Compiled(pcre2_code* owned) : code(owned, pcre2_code_free), groupNumbers(GroupNumbers(owned)) {}

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
    std::map<std::string, size_t> groupNumbers;
};

Pattern::Pattern(std::string_view expression) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(Bytes(expression), expression.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
    if (code) {
        // Copies of a Pattern share this object, which is not modified after it is built.
        _compiled = std::make_shared<Compiled>(code);
        return;
    }
    std::array<char, 256> message{};
    pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(message.data()), message.size());
    _error = fmt::format("{} at offset {}", message.data(), offset);
}

std::optional<Pattern::Groups> Pattern::Match(std::string_view subject) const {
    if (!_compiled) return std::nullopt;
    const pcre2_code* code = _compiled->code.get();
    // Made anew for each call, so that matches do not share state; sized from the pattern, it has
    // room for every group.
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // Negative covers errors too, such as a subject that is not valid UTF-8, and not just the lack
    // of a match.
    if (pcre2_match(code, Bytes(subject), subject.size(), 0, 0, match.get(), nullptr) < 0) return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
    Groups groups;
    for (const auto& [name, number] : _compiled->groupNumbers) {
        // Each group has a pair of byte offsets, start and end. Group 2 uses entries 4 and 5; with
        // 3 and 7 there, the capture is the 4 bytes from 3 on. A group that caught empty text is
        // kept as an empty string.
        const PCRE2_SIZE begin = bounds[2 * number];
        if (begin != PCRE2_UNSET) groups[name] = subject.substr(begin, bounds[2 * number + 1] - begin);
    }
    return groups;
}

}  // namespace text
