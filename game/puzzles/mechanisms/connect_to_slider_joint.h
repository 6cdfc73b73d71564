#pragma once

#include "engine/scene/component.h"

class PlayerController;
class RigidBody;
class SliderJoint;

/// Keeps the heroine's feet on a moving platform, by a joint that leaves her free to walk along it. She is let go when
/// she jumps or reaches its end.
class ConnectToSliderJoint : public Component {
public:
    static void Describe(Schema<ConnectToSliderJoint>& schema);

    void ConnectTo(RigidBody& body);
    void Disconnect(PlayerController* player);

private:
    void OnCollisionStay(const Collision& collision) override;
    void FixedUpdate() override;

    void OnCharacterJump(PlayerController* player);
    Routine WaitAfterJump();

    Ref<SliderJoint> sliderJoint;
    /// The width within which she is held.
    float kBreakingDistance = 0.0f;

    bool _blockDetect = false;
};
