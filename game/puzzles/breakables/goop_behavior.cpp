/*
 * Freezes bodies that touch the trigger and frees them together once the light reading passes a
 * threshold. OnTriggerStay fills the list of held bodies, and CheckLight, called by the light
 * meter's event or as an operation, empties it, raises onRelease and switches the object off.
 * Neither does anything unless the level is being played.
 */
#include "game/puzzles/breakables/goop_behavior.h"

#include "engine/physics/physics.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/lists.h"
#include "game/puzzles/light_sensing/light_detection.h"

REGISTER_COMPONENT(GoopBehavior);

namespace {

// Covers position alone, so OnTriggerStay freezes the rotation with a call of its own.
constexpr BodyConstraints blockPosition = BodyConstraints::FreezePosition;
constexpr BodyConstraints freePosition = BodyConstraints::None;

void Free(RigidBody& body) {
    body.SetConstraints(freePosition);
    // It went to sleep while it was held, with contacts that no longer mean anything.
    body.SetSimulated(false);
    body.SetSimulated(true);
    // A sleeping body is not moved by the simulation, and would hang where the goop had held it.
    body.WakeUp();
}

}  // namespace

void GoopBehavior::Describe(Schema<GoopBehavior>& schema) {
    schema.Field("lightDetection", &GoopBehavior::lightDetection).Required();
    schema.Field("lightSensibility", &GoopBehavior::lightSensibility);
    schema.Field("canStopLayer", &GoopBehavior::canStopLayer);
    schema.Field("onRelease", &GoopBehavior::onRelease);
    schema.Status("_connectedRigibody", &GoopBehavior::_connectedRigibody);
    schema.Operation("CheckLight", &GoopBehavior::CheckLight);
    schema.Operation("ResetList", &GoopBehavior::ResetList);
}

void GoopBehavior::OnEnable() { lightDetection->onLightValue.AddWhileEnabled(this, &GoopBehavior::CheckLight); }

// Staying is used rather than entering, so a body that was inside before play began is still
// caught, and so is one forgotten by ResetList.
void GoopBehavior::OnTriggerStay(Collider& other) {
    RigidBody* body = other.Body();
    if (!body || !canStopLayer.Has(other.Object().Layer()) || !LevelEditor::IsPlaying()) return;
    // This runs again and again while the body stays, but the constraints are set only when it is
    // new to the list.
    if (!AddOnce(_connectedRigibody, body)) return;
    body->SetConstraints(blockPosition);
    body->SetRotationFrozen(true);
}

void GoopBehavior::CheckLight() {
    // A reading equal to the threshold still holds: at 0.5, a reading of 0.5 keeps the bodies and
    // 0.51 frees them.
    if (lightDetection->GetLightValue() <= lightSensibility || !LevelEditor::IsPlaying()) return;
    for (; !_connectedRigibody.empty(); _connectedRigibody.pop_back()) {
        // A reference that has become empty is dropped without a call.
        if (_connectedRigibody.back()) Free(*_connectedRigibody.back());
    }
    // Raised while the object is still active, and after the bodies are free and the list is
    // empty.
    onRelease.Raise();
    Object().SetActive(false);
}
