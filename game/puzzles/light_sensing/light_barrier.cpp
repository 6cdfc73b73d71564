/*
 * Dissolves a barrier and passes this on to its neighbours by recursion through their colliders,
 * until the connected group is gone. In a row A, B, C where A is set off, A calls B and B calls C
 * before raising its own action, so the actions come in the order C, B, A.
 */
#include "game/puzzles/light_sensing/light_barrier.h"

#include "engine/physics/physics.h"
#include "game/puzzles/light_sensing/light_collider_detection.h"
#include "game/puzzles/light_sensing/slime_dissolve.h"

REGISTER_COMPONENT(LightBarrier);

namespace {

/// Ranges, zones and the ground count too, so there must be room to spare for the neighbours.
constexpr int kMostOverlaps = 32;

}  // namespace

void LightBarrier::Describe(Schema<LightBarrier>& schema) {
    schema.Field("cc", &LightBarrier::cc);
    schema.Field("lightDetection", &LightBarrier::lightDetection);
    schema.Field("lightSensibility", &LightBarrier::lightSensibility);
    schema.Field("slime", &LightBarrier::slime);
    schema.Field("actionOnDesactive", &LightBarrier::actionOnDesactive);
    schema.Operation("DisableShadowBarrier", &LightBarrier::DisableShadowBarrier);
    schema.Operation("CheckOtherShadowBarrierCollision", &LightBarrier::CheckOtherShadowBarrierCollision);
    schema.Operation("ResetObject", &LightBarrier::ResetObject);
    schema.Operation("CheckLight", &LightBarrier::CheckLight);
}

void LightBarrier::DisableShadowBarrier(Collider* responsible) {
    // The flag is set before the neighbours are called. Barriers that touch in a ring would
    // otherwise call each other without end.
    if (std::exchange(_dissolved, true)) return;
    CheckOtherShadowBarrierCollision(responsible);
    actionOnDesactive.Raise(true);
    SetEnabled(false);
    if (cc) cc->SetEnabled(false);
}

void LightBarrier::CheckOtherShadowBarrierCollision(Collider* responsible) {
    // A barrier without a collider dissolves alone.
    if (!cc) return;
    Collider* buffer[kMostOverlaps];
    for (Collider* touched : Physics::OverlapAll(*cc, {}, buffer)) {
        LightBarrier* neighbour = touched->Get<LightBarrier>();
        // Skipping `responsible` only saves a call that its flag would refuse.
        if (neighbour && touched != responsible) neighbour->DisableShadowBarrier(cc.Get());
    }
}

void LightBarrier::ResetObject() {
    // Clearing the flag lets it dissolve again. Neighbours that went with it are not restored from
    // here and need a reset of their own.
    _dissolved = false;
    if (lightDetection) lightDetection->cc->SetEnabled(true);
    if (cc) cc->SetEnabled(true);
    if (slime) slime->ResetObject();
}
