/*
 * Moves the joint's target to the followed body's position at each physics step; without a joint
 * on its object it does nothing.
 */
#include "game/puzzles/scenery/target_rigibody.h"

#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"

REGISTER_COMPONENT(TargetRigibody);

void TargetRigibody::Describe(Schema<TargetRigibody>& schema) {
    schema.Field("target", &TargetRigibody::target).Required();
}

void TargetRigibody::Start() { targetJoint = Get<TargetJoint>(); }

void TargetRigibody::FixedUpdate() {
    if (targetJoint) targetJoint->SetTarget(target->Position());
}
