/*
 * Records achievements in the save and grants those that depend on others. Single wins go through
 * WinAchievement, while poems and rope sequences are ticked off by Collect, which calls it once a
 * set is full. The earned list is read from the SaveStore each time instead of being kept here, so
 * a change counts only after it has been Set.
 */
#include "game/core/achievements/achievement_manager.h"

#include "game/core/achievements/achievement_debug_ui.h"

REGISTER_COMPONENT(AchievementManager);

namespace {

using SaveKeys = SaveManager::SaveKeys;

// The size of the set: valid indices run from 0 to 3, and to 4 for the rope sequences below.
constexpr int kPoemCount = 4;
constexpr int kRopeSequenceCount = 5;

}  // namespace

void AchievementManager::Describe(Schema<AchievementManager>& schema) {
    schema.Extends<Singleton>();
    schema.Field("deathCheckAchievements", &AchievementManager::deathCheckAchievements);
    schema.Field("achievementCount", &AchievementManager::achievementCount);
    schema.Field("m_poemAchievement", &AchievementManager::m_poemAchievement);
    schema.Field("m_ropeSequenceAchievement", &AchievementManager::m_ropeSequenceAchievement);
    schema.Field("m_achievementAllComplete", &AchievementManager::m_achievementAllComplete);
    schema.Field("debug", &AchievementManager::debug);
    schema.Status("m_AchievementsEarned", [](AchievementManager&) { return AchievementsEarned(); });
    schema.Status("earnedCount", [](AchievementManager&) { return static_cast<int>(AchievementsEarned().size()); });
    schema.Operation("WinAchievement", &AchievementManager::WinAchievement);
    schema.Operation("AddPoemRead", &AchievementManager::AddPoemRead);
    schema.Operation("AddRopeSequences", &AchievementManager::AddRopeSequences);
}

std::vector<std::string> AchievementManager::AchievementsEarned() {
    return SaveStore().Get<std::vector<std::string>>(SaveKeys::kAchievements);
}

void AchievementManager::WinAchievement(const Asset<AchievementData>& achievement) {
    // Makes a repeated win harmless: no second banner and no duplicate key in the save.
    if (AchievementFinalized(achievement)) return;
    if (debug && AchievementDebugUI::instance) AchievementDebugUI::instance->ActiveAchevement(achievement->DisplayName);

    std::vector<std::string> earned = AchievementsEarned();
    earned.push_back(achievement->APIKey);
    SaveStore().Set(SaveKeys::kAchievements, earned);
    // The nested call reads the list again, so the save must be written before it.
    // `achievementCount` leaves out the final achievement itself: with a count of 10, the tenth
    // win grants it, and the list of 11 no longer matches.
    if (std::ssize(earned) == achievementCount) WinAchievement(m_achievementAllComplete);
}

bool AchievementManager::AchievementFinalized(const Asset<AchievementData>& achievement) const {
    const std::vector<std::string> earned = AchievementsEarned();
    // Goes by `APIKey`, so two assets with the same key count as one achievement.
    return std::find(earned.begin(), earned.end(), achievement->APIKey) != earned.end();
}

// Marks each record with this key, not just the first. It grants nothing itself.
void AchievementManager::DeathBy(DeathCheckData::DeathCheckKeys key) {
    for (const Asset<DeathCheckData>& record : deathCheckAchievements) {
        if (record->Key() == key) record->SetDied(true);
    }
}

void AchievementManager::ResetDeathAchievements() {
    for (const Asset<DeathCheckData>& record : deathCheckAchievements) record->SetDied(false);
}

void AchievementManager::AddPoemRead(int index) { Collect(SaveKeys::kPoemRead, kPoemCount, index, m_poemAchievement); }

void AchievementManager::AddRopeSequences(int index) {
    Collect(SaveKeys::kRopeSequence, kRopeSequenceCount, index, m_ropeSequenceAchievement);
}

void AchievementManager::Collect(std::string_view key, int count, int index, const Asset<AchievementData>& reward) {
    if (index < 0 || index >= count) {
        LogError(fmt::format("{} has no entry {}", key, index));
        return;
    }
    auto found = SaveStore().Get<std::vector<bool>>(key);
    // Brings a list of another length to `count`, with new entries false, so that `index` is in
    // range.
    found.resize(count);
    found[index] = true;
    SaveStore().Set(key, found);
    // With poems {true, false, true, true} saved, index 1 completes the set and wins the reward.
    // Later calls find it full again, and WinAchievement turns them away.
    if (std::find(found.begin(), found.end(), false) == found.end()) WinAchievement(reward);
}
