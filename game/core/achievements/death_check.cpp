/*
 * Runs a no-death challenge through one shared record: the trigger zones write it, and the finish
 * reads it when a scene event calls CheckDead.
 */
#include "game/core/achievements/death_check.h"

#include "engine/physics/collider.h"
#include "game/core/achievements/achievement_manager.h"
#include "game/core/framework/tags.h"

REGISTER_COMPONENT(DeathCheckStart);
REGISTER_COMPONENT(DeathCheckDied);
REGISTER_COMPONENT(DeathCheckEnd);

void DeathCheck::Describe(Schema<DeathCheck>& schema) {
    schema.Field("m_DeathCheck", &DeathCheck::m_DeathCheck).Required();
}

void DeathCheck::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::Player)) OnZoneEnterHandler();
}

void DeathCheckEnd::Describe(Schema<DeathCheckEnd>& schema) {
    schema.Field("m_DeathCheck", &DeathCheckEnd::m_DeathCheck).Required();
    schema.Field("m_AchievementData", &DeathCheckEnd::m_AchievementData).Required();
    schema.Operation("CheckDead", &DeathCheckEnd::CheckDead);
}

void DeathCheckEnd::CheckDead() {
    // The finish reads the record and leaves it as it is, so a second call gets the same answer
    // until something writes the record again.
    if (!m_DeathCheck->Died()) AchievementManager::Instance()->WinAchievement(m_AchievementData);
}
