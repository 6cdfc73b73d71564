#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigid_body.h"

namespace sim {
class Joint;
struct JointEnds;
}  // namespace sim

/// Ties the body on its object to another body or, with none, to the world. It takes hold at the next step, from where
/// the bodies stand then; switching it on, or setting its body or an anchor, makes it take hold anew.
class Joint : public PhysicsComponent {
public:
    static void Describe(Schema<Joint>& schema);

    ~Joint() override;

    RigidBody* ConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(RigidBody* value);
    /// In the object's own space.
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 value);
    /// In the connected body's space, or the world's. Unused while `autoConfigureConnectedAnchor` is set, as it is by
    /// default: the point is then wherever the anchor is when the joint takes hold.
    Vec2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec2 value);

protected:
    Joint();

    virtual void TakeHold(sim::Joint& joint, const sim::JointEnds& ends) = 0;
    /// Passes on what can change while the joint holds.
    virtual void Tune(sim::Joint&) {}

    void OnEnable() override { Rejoin(); }
    void Rejoin();

    bool autoConfigureConnectedAnchor = true;

private:
    void OnLoaded() override;
    void OnDestroy() override;
    void Synchronize(PhysicsSystem& physics) override;
    std::optional<sim::JointEnds> FindEnds() const;

    Ref<RigidBody> connectedBody;
    Vec2 anchor{0.0f};
    Vec2 connectedAnchor{0.0f};
    bool enableCollision = false;

    std::unique_ptr<sim::Joint> _joint;
    bool _rejoin = false;
};

/// A joint whose travel can be limited. Travel is this body's against the other, from where the joint took hold.
class LimitedJoint : public Joint {
public:
    static void Describe(Schema<LimitedJoint>& schema);

    /// They apply while `useLimits` is set.
    JointLimits Limits() const { return limits; }
    void SetLimits(JointLimits value) { Change(limits, value); }
    bool UsesLimits() const { return useLimits; }
    void SetUseLimits(bool value) { Change(useLimits, value); }

protected:
    void ApplyLimits(sim::Joint& joint, float unit) const;

private:
    JointLimits limits;
    bool useLimits = false;
};

/// The bodies turn about the anchor. A chain of these that hangs from something fixed does not stretch under any load.
class HingeJoint : public LimitedJoint {
private:
    void TakeHold(sim::Joint& joint, const sim::JointEnds& ends) override;
    void Tune(sim::Joint& joint) override { ApplyLimits(joint, kDegToRad); }
};

/// The bodies slide along one line, and do not turn against each other.
class SliderJoint : public LimitedJoint {
public:
    static void Describe(Schema<SliderJoint>& schema);

private:
    void TakeHold(sim::Joint& joint, const sim::JointEnds& ends) override;
    void Tune(sim::Joint& joint) override { ApplyLimits(joint, 1.0f); }

    float angle = 0.0f;  // of the line, in degrees from the object's right
};

/// A rod, or with `maxDistanceOnly` a cord, between the two anchors. Its connected anchor is not automatic by default.
class DistanceJoint : public Joint {
public:
    static void Describe(Schema<DistanceJoint>& schema);

    DistanceJoint() { autoConfigureConnectedAnchor = false; }

private:
    void TakeHold(sim::Joint& joint, const sim::JointEnds& ends) override;

    /// With none, as far apart as the anchors are when the joint takes hold.
    std::optional<float> distance;
    bool maxDistanceOnly = false;
};

/// Holds the anchor at a point of the world, whatever hangs from the body, and leaves the body free to turn.
class TargetJoint : public Joint {
public:
    static void Describe(Schema<TargetJoint>& schema);

    /// Until one is set, where the anchor was when the joint first took hold.
    Vec2 Target() const { return _target.value_or(Object().PointToWorld(Anchor())); }
    void SetTarget(Vec2 value);

private:
    void TakeHold(sim::Joint& joint, const sim::JointEnds& ends) override;
    void Tune(sim::Joint& joint) override;
    void OnTransformChanged() override { MarkStale(); }

    float smoothTime = 0.0f;  // seconds by which it trails a moving target
    std::optional<Vec2> _target;
};
