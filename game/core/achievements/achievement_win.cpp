/*
 * Binds one achievement asset to a scene operation that passes it to the achievement manager; the
 * component itself keeps no record of the grant.
 */
#include "game/core/achievements/achievement_win.h"

#include "game/core/achievements/achievement_manager.h"

REGISTER_COMPONENT(AchievementWin);

void AchievementWin::Describe(Schema<AchievementWin>& schema) {
    schema.Field("m_Achievement", &AchievementWin::m_Achievement).Required();
    schema.Operation("WinAchievement", &AchievementWin::WinAchievement);
}

void AchievementWin::WinAchievement() { AchievementManager::Instance()->WinAchievement(m_Achievement); }
