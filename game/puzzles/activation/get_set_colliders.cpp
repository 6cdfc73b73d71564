/*
 * Enables or disables a whole list of colliders, which content sets or GetAllColliders gathers.
 * Gathering replaces the list, and a collider that drops out of it keeps whatever state it had.
 * Empty references are passed over.
 */
#include "game/puzzles/activation/get_set_colliders.h"

#include "engine/physics/collider.h"

REGISTER_COMPONENT(GetSetColliders);

void GetSetColliders::Describe(Schema<GetSetColliders>& schema) {
    schema.Field("colliders", &GetSetColliders::colliders);
    schema.Operation("GetAllColliders", &GetSetColliders::GetAllColliders);
    schema.Operation("ActiveAllColliders", &GetSetColliders::ActiveAllColliders);
    schema.Operation("DesactiveAllColliders", &GetSetColliders::DesactiveAllColliders);
}

void GetSetColliders::GetAllColliders() {
    const std::vector<Collider*> found = Object().GetAllInChildren<Collider>();
    colliders.assign(found.begin(), found.end());
}

void GetSetColliders::SetAll(bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}
