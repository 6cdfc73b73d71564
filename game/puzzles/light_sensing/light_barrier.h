#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class LightColliderDetection;
class SlimeDissolve;

/// A wall of living shadow. When it dissolves, so does every barrier that it touches. Content wires its sensor to
/// `DisableShadowBarrier`, and `actionOnDesactive` to its look.
class LightBarrier : public Component {
public:
    static void Describe(Schema<LightBarrier>& schema);

    /// `responsible` is the collider of the barrier that passed it on, or nothing.
    void DisableShadowBarrier(Collider* responsible);
    void CheckOtherShadowBarrierCollision(Collider* responsible);
    void ResetObject();
    /// Takes a meter's reading and ignores it: barriers go by their sensor.
    void CheckLight(float) {}

private:
    Ref<Collider> cc;
    Ref<LightColliderDetection> lightDetection;
    float lightSensibility = 0.0f;
    Ref<SlimeDissolve> slime;
    DoSAction actionOnDesactive;

    bool _dissolved = false;
};
