#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/markup.h"

namespace ui {

/// The game's typefaces: one for each style, and a fallback for the scripts that those lack.
class FontFamily {
public:
    /// Opens regular.ttf, bold.ttf, italic.ttf and fallback.ttc. One that fails is logged and left out.
    explicit FontFamily(const std::string& folder);

    /// The family in the built assets, opened on first use.
    static const FontFamily& Shipped();

    /// The face that can draw this character, or null when none can.
    const Font* FontFor(const StyledCharacter& character) const;

private:
    std::array<std::unique_ptr<Font>, 3> _styles;
    std::unique_ptr<Font> _fallback;
};

}  // namespace ui
