/*
 * Opens four font files from one folder and picks a face for a character: first the one for its
 * style, then the shared fallback. A file that fails to open leaves a null slot, which the lookup
 * steps over.
 */
#include "engine/ui/font_family.h"

#include "engine/scene/log.h"
#include "engine/scene/world_options.h"

namespace ui {
namespace {

std::unique_ptr<Font> OpenOrLog(const std::string& path) {
    std::unique_ptr<Font> font = Font::Open(path);
    if (!font) Log::Error("{}: the font is missing or damaged", path);
    return font;
}

}  // namespace

// The order must match FontStyle, whose value indexes the array: Regular 0, Bold 1, Italic 2.
FontFamily::FontFamily(const std::string& folder)
    : _styles{OpenOrLog(folder + "/regular.ttf"), OpenOrLog(folder + "/bold.ttf"), OpenOrLog(folder + "/italic.ttf")},
      _fallback(OpenOrLog(folder + "/fallback.ttc")) {}

const FontFamily& FontFamily::Shipped() {
    static const FontFamily family(WorldOptions::DefaultAssetsDir() + "/fonts");
    return family;
}

const Font* FontFamily::FontFor(const StyledCharacter& character) const {
    for (const Font* font : {_styles[static_cast<int>(character.style)].get(), _fallback.get()}) {
        if (font && font->Has(character.codePoint)) return font;
    }
    return nullptr;
}

}  // namespace ui
