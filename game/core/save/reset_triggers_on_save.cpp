/*
 * Gathers trigger zones into one group and re-arms the group through their ResetObject.
 */
#include "game/core/save/reset_triggers_on_save.h"

#include "game/puzzles/activation/trigger_do_action.h"

REGISTER_COMPONENT(ResetTriggersOnSave);

void ResetTriggersOnSave::Describe(Schema<ResetTriggersOnSave>& schema) {
    schema.Field("m_Triggers", &ResetTriggersOnSave::m_Triggers);
    schema.Operation("GetAllTriggers", &ResetTriggersOnSave::GetAllTriggers);
    schema.Operation("Setup", &ResetTriggersOnSave::Setup);
}

void ResetTriggersOnSave::GetAllTriggers() {
    const auto zones = Object().GetAllInChildren<TriggerDoAction>(/*includeInactive=*/true);
    // Replaces the old group, so a second call adds no duplicates.
    m_Triggers.assign(zones.begin(), zones.end());
}

void ResetTriggersOnSave::Setup() {
    for (const Ref<TriggerDoAction>& zone : m_Triggers) {
        // A zone that no longer exists is skipped, and the rest are still reset.
        if (zone) zone->ResetObject();
    }
}
