#pragma once

#include "engine/scene/content.h"

/// An achievement, in content/data/achievements.
struct AchievementData {
    static void Describe(Schema<AchievementData>& schema) {
        schema.Field("APIKey", &AchievementData::APIKey).Required();
        schema.Field("DisplayName", &AchievementData::DisplayName);
        schema.Field("Description", &AchievementData::Description);
    }

    /// What the save knows it by.
    std::string APIKey;
    std::string DisplayName;
    std::string Description;
};
