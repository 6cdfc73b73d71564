/*
 * Swaps the mass of a body for a set weight when the player enters the trigger, and puts the
 * former mass back on exit.
 */
#include "game/puzzles/containers/change_weight.h"

#include "engine/physics/physics.h"
#include "game/core/framework/tags.h"

REGISTER_COMPONENT(ChangeWeight);

void ChangeWeight::Describe(Schema<ChangeWeight>& schema) {
    schema.Field("body", &ChangeWeight::body).Required();
    schema.Field("_weightOnEnter", &ChangeWeight::_weightOnEnter);
}

void ChangeWeight::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    // Read on entry and not once at the start, so a mass that was changed in the meantime is the
    // one restored.
    _weightDefault = body->Mass();
    body->SetMass(_weightOnEnter);
}

void ChangeWeight::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::Player)) body->SetMass(_weightDefault);
}
