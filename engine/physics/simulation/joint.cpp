/*
 * Creates, limits, drives and removes a single Box2D joint, and enters it in the lists of the
 * bodies it ties. Each Make method fills in a definition and goes through Create, which releases
 * the previous joint first. Release takes everything back, including the kinematic handle body if
 * there is one. Limits belong to the Box2D joint, so they have to be set again after each Make
 * call.
 */
#include "engine/physics/simulation/joint.h"

#include "engine/physics/simulation/space.h"

namespace sim {
namespace {

/// A handle this near its target stands still, so that what hangs from it can sleep.
constexpr float kArrived = 1e-3f;
/// No load pulls an anchor this far from its handle: the body has been put somewhere else.
constexpr float kTornAway = 0.25f;

template <class NativeJoint>
void Limit(NativeJoint& joint, std::optional<JointLimits> limits) {
    joint.EnableLimit(limits.has_value());
    // Box2D asserts that the lower limit does not exceed the upper, so a swapped pair is put in
    // order.
    if (limits) joint.SetLimits(std::min(limits->min, limits->max), std::max(limits->min, limits->max));
}

}  // namespace

b2Body* Joint::OtherNative(const JointEnds& ends) const { return ends.other ? &ends.other->Native() : _space._origin; }

template <class Definition>
void Joint::Create(Definition& definition, const JointEnds& ends, b2Body* other) {
    Release();
    // Box2D measures B against A, so the first body has to be B for angles and travel to be its
    // own.
    definition.bodyA = other;
    definition.bodyB = &ends.body->Native();
    definition.localAnchorA = ToBox2D(ends.otherAnchor);
    definition.localAnchorB = ToBox2D(ends.anchor);
    definition.collideConnected = ends.collide;
    // Distance joints have no reference angle. For the others, a body at 1.2 radians joined to one
    // at 0.2 stores 1.0, and so starts out at angle zero.
    if constexpr (requires { definition.referenceAngle; }) {
        definition.referenceAngle = definition.bodyB->GetAngle() - other->GetAngle();
    }
    _native = _space._world.CreateJoint(&definition);

    _bodies = {ends.body, ends.other};
    for (Body* body : _bodies) {
        if (!body) continue;
        body->_joints.push_back(this);
        body->Native().SetAwake(true);
        _space._tethers.Invalidate(body->Native());
    }
}

void Joint::MakeHinge(const JointEnds& ends) {
    b2RevoluteJointDef definition;
    Create(definition, ends, OtherNative(ends));
}

void Joint::MakeSlider(const JointEnds& ends, Vec2 worldAxis) {
    b2PrismaticJointDef definition;
    definition.localAxisA = OtherNative(ends)->GetLocalVector(ToBox2D(worldAxis));
    Create(definition, ends, OtherNative(ends));
}

void Joint::MakeDistance(const JointEnds& ends, float minLength, float maxLength) {
    b2DistanceJointDef definition;
    // No stiffness is set, so the length between the two limits is free; equal limits make a rigid
    // rod.
    definition.length = maxLength;
    definition.minLength = minLength;
    definition.maxLength = maxLength;
    Create(definition, ends, OtherNative(ends));
}

void Joint::MakeHandle(const JointEnds& ends) {
    b2BodyDef handleDefinition;
    // A kinematic body is not moved by forces, so the load on the joint cannot drag the handle
    // away.
    handleDefinition.type = b2_kinematicBody;
    handleDefinition.position = ToBox2D(ends.WorldAnchor());
    b2Body* handle = _space._world.CreateBody(&handleDefinition);

    b2RevoluteJointDef definition;
    Create(definition, {ends.body, ends.anchor, nullptr, Vec2(0.0f), false}, handle);
    // Stored only after Create, whose Release would otherwise destroy the new handle along with
    // the old joint.
    _handle = handle;
}

void Joint::Release() {
    if (!_native) return;
    // The joint goes before the handle, because destroying a body in Box2D also destroys the
    // joints attached to it.
    _space._world.DestroyJoint(std::exchange(_native, nullptr));
    if (_handle) _space.DestroyNative(*std::exchange(_handle, nullptr));

    for (Body* body : std::exchange(_bodies, {})) {
        if (!body) continue;
        std::erase(body->_joints, this);
        _space._tethers.Invalidate(body->Native());
        // The two may collide again, but Box2D only looks for new pairs among fixtures that it was told about.
        for (b2Fixture* fixture = body->Native().GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
        body->RefreshContacts();
    }
}

void Joint::SetLimits(std::optional<JointLimits> limits) {
    if (!_native) return;
    // A handle is pinned by a revolute joint too, so limits apply to it as well. A distance joint
    // ignores them.
    if (_native->GetType() == e_revoluteJoint) Limit(*static_cast<b2RevoluteJoint*>(_native), limits);
    if (_native->GetType() == e_prismaticJoint) Limit(*static_cast<b2PrismaticJoint*>(_native), limits);
}

bool Joint::MoveHandle(Vec2 target, float seconds) {
    if (!_handle) return false;
    const b2Vec2 anchor = _native->GetAnchorB();
    // The handle jumps to the body here, so that the joint does not yank the body back across the
    // gap.
    if (b2Distance(anchor, _handle->GetPosition()) > kTornAway) _handle->SetTransform(anchor, 0.0f);

    const Vec2 way = target - FromBox2D(_handle->GetPosition());
    const bool travels = Length(way) > kArrived;
    // Two units in 0.1 seconds give a speed of 20. The handle keeps that velocity until the next
    // call, so it overshoots unless it is led again in time; `seconds` must not be zero.
    _handle->SetLinearVelocity(travels ? ToBox2D(way / seconds) : b2Vec2_zero);
    return travels;
}

}  // namespace sim
