#pragma once

#include <map>

#include "game/core/framework/singleton.h"
#include "game/narrative/languages_data.h"

namespace Talewire {
class NarrativeDirector;
}

/// Chooses the language that the game starts in: the stored one, or at the first start the device's.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static void Describe(Schema<LocalizationManager>& schema);

    void Load();

    /// Null until this has started, and with no list of languages.
    const Talewire::AlternateLanguageNarrativeDirector* CurrentLanguage = nullptr;

private:
    void OnAwake() override;
    void Start() override { Load(); }

    int DeviceLanguageIndex() const;

    Asset<LanguagesData> m_LanguageData;
    Ref<Talewire::NarrativeDirector> m_NarrativeDirector;

    std::map<DeviceLanguage, int> m_LanguageDicionary;
};
