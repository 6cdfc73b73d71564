/*
 * Answers questions about the program's surroundings from its options, SDL and the environment,
 * with a fallback where a setting is missing.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace {

// An unset variable and an empty one both give an empty string.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

namespace Application {

std::string_view Version() { return CORVANE_VERSION; }

std::string SystemLanguage() {
    if (const std::string& chosen = World::Get().Options().language; !chosen.empty()) return chosen;
    SDL_Locale* locales = Window::IsOpen() ? SDL_GetPreferredLocales() : nullptr;
    std::string language = locales && locales->language ? locales->language : "en";
    // The language has been copied by now, and freeing null does nothing.
    SDL_free(locales);
    return language;
}

std::string DefaultSaveDir() {
    // By the XDG convention a relative path counts as unset.
    if (const std::string data = Environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/corvane";
    const std::string home = Environment("HOME");
    // Empty when there is no home directory either, so callers must expect that.
    return home.empty() ? "" : home + "/.local/share/corvane";
}

}  // namespace Application
