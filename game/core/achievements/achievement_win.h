#pragma once

#include "engine/scene/component.h"
#include "game/core/achievements/achievement_data.h"

/// Lets a scene's event grant an achievement.
class AchievementWin : public Component {
public:
    static void Describe(Schema<AchievementWin>& schema);

    void WinAchievement();

private:
    Asset<AchievementData> m_Achievement;
};
