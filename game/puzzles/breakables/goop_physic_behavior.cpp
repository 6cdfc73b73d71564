/*
 * Replaces one strand object with its cut twin by copying segment positions and then swapping
 * which of the two is active.
 */
#include "game/puzzles/breakables/goop_physic_behavior.h"

REGISTER_COMPONENT(GoopPhysicBehavior);

void GoopPhysicBehavior::Describe(Schema<GoopPhysicBehavior>& schema) {
    schema.Field("goop", &GoopPhysicBehavior::goop).Required();
    schema.Field("goopCut", &GoopPhysicBehavior::goopCut).Required();
    schema.Field("goopSegments", &GoopPhysicBehavior::goopSegments);
    schema.Field("goopCutSegments", &GoopPhysicBehavior::goopCutSegments);
    schema.Operation("CutTheGoop", &GoopPhysicBehavior::CutTheGoop);
}

void GoopPhysicBehavior::OnLoaded() {
    // CutTheGoop pairs the segments by index, so the lists must match in length and order.
    Require(goopSegments.size() == goopCutSegments.size(), "the two strands need as many segments as each other");
}

void GoopPhysicBehavior::CutTheGoop() {
    // Placed before the cut strand is activated, so that it first appears in the right shape.
    for (size_t i = 0; i < goopSegments.size(); ++i) goopCutSegments[i]->SetPosition3(goopSegments[i]->Position3());
    goop->SetActive(false);
    goopCut->SetActive(true);
}
