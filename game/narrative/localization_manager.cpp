/*
 * Turns the stored language index, or failing that the device's language, into CurrentLanguage,
 * which the narrative director reads when it begins. OnAwake has to fill the map from device
 * language to list index before Load runs, because Load falls back on it.
 */
#include "game/narrative/localization_manager.h"

#include "engine/platform/application.h"
#include "game/core/save/save_manager.h"
#include "game/narrative/narrative_director.h"

REGISTER_COMPONENT(LocalizationManager);

namespace {

/// Whatever else starts in the same frame can read the language.
constexpr int kLanguageOrder = -150;

std::optional<DeviceLanguage> LanguageOfDevice() {
    const std::string code = Application::SystemLanguage();
    if (code == "en") return DeviceLanguage::English;
    if (code == "zh") return DeviceLanguage::ChineseSimplified;
    return std::nullopt;
}

}  // namespace

void LocalizationManager::Describe(Schema<LocalizationManager>& schema) {
    schema.Extends<Singleton>();
    schema.ExecutionOrder(kLanguageOrder);
    schema.Field("m_LanguageData", &LocalizationManager::m_LanguageData);
    schema.Field("m_NarrativeDirector", &LocalizationManager::m_NarrativeDirector);
    schema.Operation("Load", &LocalizationManager::Load);
}

void LocalizationManager::OnAwake() {
    if (!m_LanguageData) return;
    int index = 0;
    // The first entry of a device language wins, while the index counts on: for English,
    // ChineseSimplified, English the map holds 0 and 1.
    for (const auto& entry : m_LanguageData->Languages) m_LanguageDicionary.emplace(entry.SystemLanguage, index++);
}

int LocalizationManager::DeviceLanguageIndex() const {
    const std::optional<DeviceLanguage> language = LanguageOfDevice();
    return language && m_LanguageDicionary.contains(*language) ? m_LanguageDicionary.at(*language) : 0;
}

void LocalizationManager::Load() {
    if (!m_LanguageData || m_LanguageData->Languages.empty()) return;
    int index = SaveStore().Get(SaveManager::SaveKeys::kLanguageIndex, -1);
    // Nothing stored reads as -1 and lands here, as does an index beyond the end of the list. The
    // replacement is stored, so the next start finds a valid one.
    if (index < 0 || index >= std::ssize(m_LanguageData->Languages)) {
        index = DeviceLanguageIndex();
        SaveStore().Set(SaveManager::SaveKeys::kLanguageIndex, index);
    }
    CurrentLanguage = &m_LanguageData->Languages[index];
}
