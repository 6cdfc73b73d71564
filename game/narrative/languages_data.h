#pragma once

#include <string>
#include <vector>

#include "engine/scene/content.h"
#include "game/narrative/ink_file.h"

/// The device languages that the game has a story for.
enum class DeviceLanguage { English, ChineseSimplified };

namespace Talewire {

/// One language of the game.
struct AlternateLanguageNarrativeDirector {
    static void Describe(Schema<AlternateLanguageNarrativeDirector>& schema);

    /// Its code, and the name of the story variable that holds its own name.
    std::string Language;
    Asset<InkFile> Ink;
    DeviceLanguage SystemLanguage = DeviceLanguage::English;
};

}  // namespace Talewire

/// "LanguageIndex" counts in this list.
struct LanguagesData {
    static void Describe(Schema<LanguagesData>& schema);

    std::vector<Talewire::AlternateLanguageNarrativeDirector> Languages;
};
