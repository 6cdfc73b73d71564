#pragma once

#include "engine/scene/component.h"
#include "game/core/achievements/achievement_data.h"
#include "game/core/framework/do_s_action.h"

/// Lets a scene branch on whether an achievement has been won.
class CheckAchievement : public Component {
public:
    static void Describe(Schema<CheckAchievement>& schema);

    void Check();

private:
    Asset<AchievementData> m_achievement;
    DoSAction onFinishedAchievement;
    DoSAction onDontFinishedAchievement;
};
