#pragma once

#include "engine/scene/component.h"

class RigidBody;
class TargetJoint;

/// Draws the target joint beside it after another body.
class TargetRigibody : public Component {
public:
    static void Describe(Schema<TargetRigibody>& schema);

private:
    void Start() override;
    void FixedUpdate() override;

    Ref<RigidBody> target;

    Ref<TargetJoint> targetJoint;
};
