/*
 * Asks the manager, at the moment of the call, whether one achievement is won, and raises one of
 * two actions to match. The answer is not kept, so a later Check can take the other branch.
 */
#include "game/core/achievements/check_achievement.h"

#include "game/core/achievements/achievement_manager.h"

REGISTER_COMPONENT(CheckAchievement);

void CheckAchievement::Describe(Schema<CheckAchievement>& schema) {
    schema.Field("m_achievement", &CheckAchievement::m_achievement).Required();
    schema.Field("onFinishedAchievement", &CheckAchievement::onFinishedAchievement);
    schema.Field("onDontFinishedAchievement", &CheckAchievement::onDontFinishedAchievement);
    schema.Operation("Check", &CheckAchievement::Check);
}

void CheckAchievement::Check() {
    const bool won = AchievementManager::Instance()->AchievementFinalized(m_achievement);
    (won ? onFinishedAchievement : onDontFinishedAchievement).Raise(true);
}
