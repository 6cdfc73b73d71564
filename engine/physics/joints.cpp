/*
 * Ties a body to another body, or to a fixed place in the world, through a simulated joint.
 * Synchronize does the work in two stages: a rejoin drops the old joint, finds the ends and lets
 * the subclass's TakeHold build a new one, while Tune then adjusts whatever joint exists. Changes
 * to an anchor or the connected body go through Rejoin, because they alter the ends themselves.
 * FindEnds needs the simulated bodies to be there, so joining is put off until the connected one
 * is.
 */
#include "engine/physics/joints.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/simulation/joint.h"

REGISTER_COMPONENT(HingeJoint);
REGISTER_COMPONENT(SliderJoint);
REGISTER_COMPONENT(DistanceJoint);
REGISTER_COMPONENT(TargetJoint);

void Joint::Describe(Schema<Joint>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Property("connectedBody", &Joint::ConnectedBody,
                    [](Joint& self, Ref<RigidBody> body) { self.SetConnectedBody(body.Get()); });
    schema.Property("anchor", &Joint::Anchor, &Joint::SetAnchor);
    schema.Property("connectedAnchor", &Joint::ConnectedAnchor, &Joint::SetConnectedAnchor);
    schema.Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
    schema.Field("enableCollision", &Joint::enableCollision);
}

Joint::Joint() : PhysicsComponent(Stage::Joints) {}

Joint::~Joint() = default;

void Joint::SetConnectedBody(RigidBody* value) {
    connectedBody = value;
    Rejoin();
}

void Joint::SetAnchor(Vec2 value) {
    anchor = value;
    Rejoin();
}

void Joint::SetConnectedAnchor(Vec2 value) {
    connectedAnchor = value;
    Rejoin();
}

void Joint::Rejoin() {
    // Being stale alone leads to a mere Tune; this flag is what has the joint built anew.
    _rejoin = true;
    MarkStale();
}

void Joint::OnLoaded() { Require(Get<RigidBody>() != nullptr, "a joint needs a RigidBody on its object"); }

void Joint::OnDestroy() { _joint.reset(); }

void Joint::Synchronize(PhysicsSystem& physics) {
    if (!IsLive()) {
        _joint.reset();
        return;
    }
    if (_rejoin) {
        _joint.reset();
        // A body that has never been active is not there to be held yet.
        if (connectedBody && !connectedBody->_body) return MarkStale();
        // Cleared after the wait above, so a joint that waits for its other body tries again at
        // the next synchronization. If FindEnds fails below, the flag is already down and nothing
        // is retried until the next Rejoin.
        _rejoin = false;

        const std::optional<sim::JointEnds> ends = FindEnds();
        if (!ends) return;
        _joint = std::make_unique<sim::Joint>(physics.Space());
        TakeHold(*_joint, *ends);
    }
    if (_joint) Tune(*_joint);
}

std::optional<sim::JointEnds> Joint::FindEnds() const {
    const RigidBody* own = Get<RigidBody>();
    if (!Check(own && own->_body && connectedBody != own, "a joint needs a body of its own, and another to hold"))
        return {};

    // Simulated bodies have no scale, so it is worked into the anchors here: (1, 0) on an object
    // of scale 2 becomes (2, 0). Without a connected body the other anchor is a point in the world
    // and stays unscaled.
    sim::JointEnds ends{own->_body.get(), anchor * Object().Scale(), nullptr, connectedAnchor, enableCollision};
    if (connectedBody) {
        ends.other = connectedBody->_body.get();
        ends.otherAnchor *= connectedBody->Object().Scale();
    }
    if (autoConfigureConnectedAnchor) {
        const Affine otherPose = ends.other ? ends.other->Pose() : Affine{};
        // Replaces the given connected anchor with the place where the own anchor is now, seen
        // from the other body. With the own anchor at (5, 2) and an unturned body at (3, 2) that
        // is (2, 0); without a body it is (5, 2) itself. The joint thus starts without a pull.
        ends.otherAnchor = otherPose.Inverse().Vector(ends.WorldAnchor() - otherPose.origin);
    }
    // Checked last, so that scaling and the automatic anchor are covered too.
    if (!Check(sim::IsSane(ends.anchor) && sim::IsSane(ends.otherAnchor), "an anchor is not a number")) return {};
    return ends;
}

void LimitedJoint::Describe(Schema<LimitedJoint>& schema) {
    schema.Extends<Joint>();
    schema.Property("useLimits", &LimitedJoint::UsesLimits, &LimitedJoint::SetUseLimits);
    // The range travels as one vector, with the minimum in x and the maximum in y.
    schema.Property(
        "limits", [](LimitedJoint& self) { return Vec2(self.limits.min, self.limits.max); },
        [](LimitedJoint& self, Vec2 range) { self.SetLimits({range.x, range.y}); });
}

void LimitedJoint::ApplyLimits(sim::Joint& joint, float unit) const {
    if (!Check(sim::IsSane(Vec2(limits.min, limits.max)), "a limit is not a number")) return;
    // The unit converts the stored limits to those of the joint: with 0.5, a range of -2 to 4
    // becomes -1 to 2. Passing no limits lifts those set before.
    joint.SetLimits(useLimits ? std::optional(JointLimits{limits.min * unit, limits.max * unit}) : std::nullopt);
}

void HingeJoint::TakeHold(sim::Joint& joint, const sim::JointEnds& ends) { joint.MakeHinge(ends); }

void SliderJoint::Describe(Schema<SliderJoint>& schema) {
    schema.Extends<LimitedJoint>();
    schema.Field("angle", &SliderJoint::angle);
}

void SliderJoint::TakeHold(sim::Joint& joint, const sim::JointEnds& ends) {
    // The axis follows from how the object is turned at the moment of joining, with the angle
    // added to its right.
    joint.MakeSlider(ends, Rotated(Object().Right(), angle));
}

void DistanceJoint::Describe(Schema<DistanceJoint>& schema) {
    schema.Extends<Joint>();
    schema.Field("distance", &DistanceJoint::distance);
    schema.Field("maxDistanceOnly", &DistanceJoint::maxDistanceOnly);
}

void DistanceJoint::TakeHold(sim::Joint& joint, const sim::JointEnds& ends) {
    // With no distance set, the gap between the anchors at the moment of joining is kept.
    const float length = distance.value_or(Distance(ends.WorldAnchor(), ends.OtherWorldAnchor()));
    if (!Check(sim::IsSane(length) && length >= 0.0f, "the distance must be a number, not below 0")) return;
    // A length of 3 allows 0 to 3, like a rope, with maxDistanceOnly, and otherwise exactly 3,
    // like a rod.
    joint.MakeDistance(ends, maxDistanceOnly ? 0.0f : length, length);
}

void TargetJoint::Describe(Schema<TargetJoint>& schema) {
    schema.Extends<Joint>();
    schema.Field("smoothTime", &TargetJoint::smoothTime);
}

void TargetJoint::SetTarget(Vec2 value) {
    // A bad value leaves the former target in place.
    if (Check(sim::IsSane(value), "the target is not a number")) Change(_target, std::optional(value));
}

void TargetJoint::TakeHold(sim::Joint& joint, const sim::JointEnds& ends) {
    // Without a target the handle holds the anchor where it is, and keeps that place through later
    // rejoins.
    if (!_target) _target = ends.WorldAnchor();
    joint.MakeHandle(ends);
}

// A smooth time below one fixed step, such as 0, is raised to that step. Once MoveHandle returns
// false, the joint is no longer marked stale from here.
void TargetJoint::Tune(sim::Joint& joint) {
    // While the handle travels it is steered again before every step.
    if (joint.MoveHandle(Target(), std::max(Time::kFixedStep, smoothTime))) MarkStale();
}
