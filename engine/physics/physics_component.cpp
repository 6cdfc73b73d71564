/*
 * Queues a changed component once, however often it changes before the next catch-up, and logs
 * failed checks.
 */
#include "engine/physics/physics_component.h"

#include "engine/physics/physics_system.h"

void PhysicsComponent::MarkStale() {
    // While it is not awake the flag stays unset, so a later call can still queue it.
    if (IsAwake() && !std::exchange(_stale, true)) PhysicsSystem::Get().Enqueue(*this);
}

bool PhysicsComponent::Check(bool sound, std::string_view problem) const {
    if (!sound) LogError(problem);
    return sound;
}
