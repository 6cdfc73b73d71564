/*
 * Turns text into a list of characters that each carry their own style and colour. The reader
 * consumes code points from the front: a recognised tag changes the style or colour stack, and
 * anything else is appended with whatever is on top of both.
 */
#include "engine/ui/markup.h"

#include <charconv>
#include <cstdint>

#include "engine/text/utf8.h"

namespace ui {
namespace {

// Limits the search for a closing bracket to 17 characters, so a stray one never scans the rest of
// a long text.
constexpr std::size_t kLongestTag = std::string_view("<color=#rrggbbaa>").size();

std::optional<glm::vec4> ParseColorTag(std::string_view tag) {
    constexpr std::string_view kOpening = "color=#";
    if (!tag.starts_with(kOpening)) return std::nullopt;
    const std::string_view digits = tag.substr(kOpening.size());
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so "12g456" ends early and is
    // refused. Eight digits exactly fill the 32 bits.
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits get full opacity: ff8000 becomes ff8000ff, which gives red 1, green about 0.5,
    // blue 0 and alpha 1.
    if (digits.size() == 6) rgba = rgba << 8 | 0xFF;
    return glm::vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

class MarkupReader {
public:
    explicit MarkupReader(FontStyle style) : _styles{style} {}

    StyledText Read(std::u32string_view rest) {
        while (!rest.empty()) {
            const std::size_t close = rest.front() == U'<' ? rest.substr(0, kLongestTag).find(U'>') : rest.npos;
            if (close != rest.npos && ApplyTag(text::Encode(rest.substr(1, close - 1)))) {
                rest.remove_prefix(close + 1);
            } else {
                // Only the bracket is consumed, so a tag right behind it still counts: "<<b>"
                // shows one bracket and then turns bold.
                Append(rest.front());
                rest.remove_prefix(1);
            }
        }
        return std::move(_text);
    }

private:
    void Append(char32_t codePoint) { _text.push_back({codePoint, _styles.back(), _colors.back()}); }

    bool ApplyTag(std::string_view tag) {
        if (tag == "br") {
            Append(U'\n');
        } else if (tag == "b" || tag == "i") {
            _styles.push_back(tag == "b" ? FontStyle::Bold : FontStyle::Italic);
        } else if (tag == "/b" || tag == "/i") {
            // The bottom entry is the caller's style and must stay, since Append reads the top.
            // Either closing tag ends the latest style, whichever letter opened it.
            if (_styles.size() > 1) _styles.pop_back();
        } else if (tag == "/color") {
            if (_colors.size() > 1) _colors.pop_back();
        } else if (const auto color = ParseColorTag(tag)) {
            _colors.push_back(color);
        } else {
            return false;
        }
        return true;
    }

    std::vector<FontStyle> _styles;
    std::vector<std::optional<glm::vec4>> _colors{std::nullopt};
    StyledText _text;
};

}  // namespace

StyledText ParseMarkup(std::string_view markup, FontStyle style) {
    return MarkupReader(style).Read(text::Decode(markup));
}

StyledText PlainText(std::string_view text, FontStyle style) {
    StyledText styled;
    for (char32_t codePoint : text::Decode(text)) styled.push_back({codePoint, style});
    return styled;
}

}  // namespace ui
