#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FontStyle { Regular, Bold, Italic };

namespace ui {

struct StyledCharacter {
    char32_t codePoint = 0;
    FontStyle style = FontStyle::Regular;
    std::optional<glm::vec4> color;
};

using StyledText = std::vector<StyledCharacter>;

/// Reads <color=#rrggbb> or <color=#rrggbbaa>, <b>, <i>, their closing tags, and <br>. Tags nest and need not be
/// closed. Anything else in angle brackets is ordinary text.
StyledText ParseMarkup(std::string_view markup, FontStyle style);

/// Every code point as it stands, for text that a player typed.
StyledText PlainText(std::string_view text, FontStyle style);

}  // namespace ui
