#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"

class TVCreature;

/// The end of one of Darurur's cables. It walks along the grab line like a foot: it stays put until the body is too
/// near or too far, and then steps to the other limit.
class DarururCablesIK : public Component {
public:
    static void Describe(Schema<DarururCablesIK>& schema);

    /// It takes hold where it is.
    void SetCurrentPosition() { __currentPosition = Position(); }
    void LateUpdatePosition();

private:
    void Awake() override;

    void StepIfOutOfReach();
    Routine GoToPosition(Vec2 target);

    Ref<TVCreature> darurur;
    Vec2 offset{0.0f};
    // Along x, from the creature's root bone.
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    bool onLeft = false;
    float animDuration = 0.0f;  // seconds
    /// The height added along a step.
    Curve curve;

    Vec2 __currentPosition{0.0f};
    RoutineHandle _goToPosition;
};
