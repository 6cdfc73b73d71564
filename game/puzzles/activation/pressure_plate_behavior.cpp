/*
 * Keeps a list of the weighted objects inside a trigger and switches a lever on as they arrive and
 * off when the last one has left. The trigger callbacks edit the list and call SetLever, which
 * drops repeats, raises the matching event and hands the state to the linked object. Content can
 * call SetLever too, and that leaves the list as it is.
 */
#include "game/puzzles/activation/pressure_plate_behavior.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/lists.h"
#include "game/core/framework/objects.h"
#include "game/core/framework/tags.h"

REGISTER_COMPONENT(PressurePlateBehavior);

namespace {

bool HasWeight(const Collider& collider) {
    if (collider.HasTag(tags::Player)) return true;
    const RigidBody* body = collider.Body();
    return body && body->IsDynamic() && !collider.IsTrigger();
}

}  // namespace

void PressurePlateBehavior::Describe(Schema<PressurePlateBehavior>& schema) {
    using Self = PressurePlateBehavior;
    schema.Field("parentObject", &Self::parentObject);
    schema.Field("objectsToDoAction", &Self::objectsToDoAction);
    schema.Field("activated", &Self::activated);
    schema.Field("followObject", &Self::followObject);
    schema.Field("buttonActive", &Self::buttonActive).Required();
    schema.Field("DoActionOnActive", &Self::DoActionOnActive);
    schema.Field("DoActionOnDesactive", &Self::DoActionOnDesactive);
    schema.Operation("SetLever", &Self::SetLever);
    schema.Operation("ResetPressurePlate", &Self::ResetPressurePlate);
}

void PressurePlateBehavior::OnTriggerEnter(Collider& other) {
    if (HasWeight(other) && AddOnce(_onPlate, &other.Object())) SetLever(true);
}

void PressurePlateBehavior::OnTriggerExit(Collider& other) {
    // Weight is not asked again here, so an object that was listed still comes off if it has
    // turned kinematic since. With two on the plate, the first to leave changes nothing.
    if (std::erase(_onPlate, &other.Object()) > 0 && _onPlate.empty()) SetLever(false);
}

void PressurePlateBehavior::SetLever(bool on) {
    // The new state is stored before the events go out, so a listener that calls SetLever with the
    // same value returns here.
    if (std::exchange(activated, on) == on) return;
    (on ? DoActionOnActive : DoActionOnDesactive).Raise(true);
    if (objectsToDoAction) objectsToDoAction->Activate(on);
}

void PressurePlateBehavior::ResetPressurePlate() {
    // The list is kept, so if the last object leaves after a reset, SetLever(false) finds no
    // change and raises nothing.
    activated = false;
    buttonActive->SetEnabled(true);
}
