#pragma once

#include "game/core/achievements/achievement_data.h"
#include "game/core/achievements/death_check_data.h"

/// A zone of a no-death challenge.
class DeathCheck : public Component {
public:
    static void Describe(Schema<DeathCheck>& schema);

protected:
    virtual void OnZoneEnterHandler() {}

    Asset<DeathCheckData> m_DeathCheck;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Crossing it gives her a clean record.
class DeathCheckStart : public DeathCheck {
    void OnZoneEnterHandler() override { m_DeathCheck->SetDied(false); }
};

/// Lies over a hazard of the challenge.
class DeathCheckDied : public DeathCheck {
    void OnZoneEnterHandler() override { m_DeathCheck->SetDied(true); }
};

/// The finish of a no-death challenge.
class DeathCheckEnd : public Component {
public:
    static void Describe(Schema<DeathCheckEnd>& schema);

    void CheckDead();

private:
    Asset<DeathCheckData> m_DeathCheck;
    Asset<AchievementData> m_AchievementData;
};
