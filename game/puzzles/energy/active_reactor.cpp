/*
 * Marks each listed battery as a lasting source and then activates the optional trigger, whose
 * start therefore finds them marked, though their charge is still rising.
 */
#include "game/puzzles/energy/active_reactor.h"

#include "game/puzzles/energy/battery_object.h"

REGISTER_COMPONENT(ActiveReactor);

void ActiveReactor::Describe(Schema<ActiveReactor>& schema) {
    schema.Field("reactorsToActive", &ActiveReactor::reactorsToActive);
    schema.Field("trigger", &ActiveReactor::trigger);
    schema.Operation("ActiveReactors", &ActiveReactor::ActiveReactors);
}

void ActiveReactor::ActiveReactors() {
    for (const Ref<BatteryObject>& reactor : reactorsToActive) reactor->PowerUpAfterLightCreature();
    if (trigger) trigger->SetActive(true);
}
