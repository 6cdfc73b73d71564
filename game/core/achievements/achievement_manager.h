#pragma once

#include "game/core/achievements/achievement_data.h"
#include "game/core/achievements/death_check_data.h"

/// Grants achievements and keeps them in the save store. It holds no copy of what is stored, so a grant is right
/// however early it comes.
class AchievementManager : public Singleton<AchievementManager> {
public:
    static void Describe(Schema<AchievementManager>& schema);

    void WinAchievement(const Asset<AchievementData>& achievement);
    bool AchievementFinalized(const Asset<AchievementData>& achievement) const;

    void DeathBy(DeathCheckData::DeathCheckKeys key);
    void ResetDeathAchievements();

    /// From 0 to 3.
    void AddPoemRead(int index);
    /// From 0 to 4.
    void AddRopeSequences(int index);

private:
    static std::vector<std::string> AchievementsEarned();
    void Collect(std::string_view key, int count, int index, const Asset<AchievementData>& reward);

    std::vector<Asset<DeathCheckData>> deathCheckAchievements;
    /// With this many won, the last one follows.
    int achievementCount = 18;
    Asset<AchievementData> m_poemAchievement;
    Asset<AchievementData> m_ropeSequenceAchievement;
    Asset<AchievementData> m_achievementAllComplete;
    /// Show each on the banner as it is won.
    bool debug = false;
};
