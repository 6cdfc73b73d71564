/*
 * Drives one Box2D body from a BodySettings value and keeps a copy of its pose. Configure applies
 * what has changed and, where the type, the constraints or the enabled flag differ, rebuilds the
 * mass and the axis lock. That lock is a joint to the space's origin body, placed at the centre of
 * mass, so whatever moves the centre must renew it. After a step, FinishStep takes over the new
 * pose and removes what the joint let slip.
 */
#include "engine/physics/simulation/body.h"

#include "engine/physics/simulation/joint.h"
#include "engine/physics/simulation/space.h"

namespace sim {
namespace {

/// For a mass of 1. A speck such as a rope's link would otherwise spin too freely for its joints to settle.
constexpr float kMinUnitInertia = 0.01f;

}  // namespace

Body::Body(Space& space, void* owner) : _space(space), _owner(owner) {
    b2BodyDef definition;
    // The native defaults match those of BodySettings, so Configure may return early when a new
    // body is given just these.
    definition.type = b2_dynamicBody;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _native = space._world.CreateBody(&definition);
    UpdateMass();
}

// Box2D destroys a body's joints and fixtures along with it, so their wrappers must go first.
// Release and Remove have to take the entry off its list, or the loops would not end.
Body::~Body() {
    while (!_joints.empty()) _joints.back()->Release();
    while (!_shapes.empty()) _space.Remove(*_shapes.back());
    _space.DestroyNative(*_native);
}

void Body::Configure(const BodySettings& settings) {
    // Stored before anything else, since NativeType, Frozen and UpdateMass read _settings.
    const BodySettings old = std::exchange(_settings, settings);
    if (settings == old) return;

    _native->SetGravityScale(settings.gravityScale);
    _native->SetLinearDamping(settings.drag);
    _native->SetAngularDamping(settings.angularDrag);
    _native->SetAwake(true);

    if (settings.type != old.type || settings.constraints != old.constraints || settings.enabled != old.enabled) {
        const Vec2 velocity = Velocity();
        _native->SetEnabled(settings.enabled);
        _native->SetType(NativeType());
        _native->SetFixedRotation(Frozen(BodyConstraints::FreezeRotation));
        // SetType and SetFixedRotation make Box2D derive the mass from the fixtures again, so the
        // set mass has to be put back after them.
        UpdateMass();
        UpdateAxisLock();
        SetVelocity(velocity);
        RefreshContacts();
        _space._tethers.Invalidate(*_native);
        for (const Shape* shape : _shapes) _space.WakeAround(*shape);
    } else if (settings.mass != old.mass) {
        UpdateMass();
    }
}

// With everything frozen, a dynamic body runs as a kinematic one, which no contact can push.
// FreezePosition alone leaves it dynamic, as it may still turn.
b2BodyType Body::NativeType() const {
    if (_settings.type == BodyType::Static) return b2_staticBody;
    const bool immovable = _settings.type == BodyType::Kinematic || Frozen(BodyConstraints::FreezeAll);
    return immovable ? b2_kinematicBody : b2_dynamicBody;
}

void Body::UpdateMass() {
    AreaMoments moments;
    for (const Shape* shape : _shapes) {
        if (shape->settings.isTrigger) continue;
        for (const Convex& piece : shape->pieces) moments.Add(piece);
    }

    const Vec2 center = moments.Centroid();
    // Box2D takes the offset's share out of the inertia again, and rounding must leave some over.
    const float offsetShare = Dot(center, center) * 1.0001f;
    // For mass 3, centre (1, 0) and a unit inertia of 1/6, this gives 3 * (0.1667 + 1.0001), about
    // 3.5003. Box2D takes off 3 and keeps 0.5003 about the centre.
    const float unitInertia = std::max(moments.UnitInertia(), kMinUnitInertia) + offsetShare;
    const b2MassData data{_settings.mass, ToBox2D(center), _settings.mass * unitInertia};
    _native->SetMassData(&data);
    if (_axisLock) UpdateAxisLock();
}

void Body::UpdateAxisLock() {
    b2World& world = _space._world;
    if (_axisLock) world.DestroyJoint(std::exchange(_axisLock, nullptr));
    if (_native->GetType() != b2_dynamicBody) return;

    const bool frozenX = Frozen(BodyConstraints::FreezePositionX);
    const bool frozenY = Frozen(BodyConstraints::FreezePositionY);
    if (frozenX && frozenY) {
        b2RevoluteJointDef pin;
        pin.Initialize(_space._origin, _native, _native->GetWorldCenter());
        _axisLock = world.CreateJoint(&pin);
        _space._tethers.Invalidate(*_native);
    } else if (frozenX || frozenY) {
        // A wheel joint leaves its axis and the rotation free and holds the body across the axis,
        // so a frozen X needs a rail that runs up.
        b2WheelJointDef rail;
        rail.Initialize(_space._origin, _native, _native->GetWorldCenter(), ToBox2D(frozenX ? kUp : kRight));
        _axisLock = world.CreateJoint(&rail);
    }
}

void Body::RefreshContacts() { _native->SetTransform(_native->GetPosition(), _native->GetAngle()); }

void Body::Teleport(Vec2 position, float angle) {
    _position = position;
    _angle = angle;
    _native->SetTransform(ToBox2D(position), angle);
    _native->SetAwake(true);
    // A lock still anchored at the old place would pull the body back there.
    if (_axisLock) UpdateAxisLock();
    for (Shape* shape : _shapes) {
        // Wakes the surroundings twice: where the shape was, for what rested on it, and where it
        // is now.
        _space.WakeAround(*shape);
        _space._index.Update(*shape);
        _space.WakeAround(*shape);
    }
}

Vec2 Body::FrozenAxes() const {
    return {Frozen(BodyConstraints::FreezePositionX) ? 1.0f : 0.0f,
            Frozen(BodyConstraints::FreezePositionY) ? 1.0f : 0.0f};
}

void Body::SetVelocity(Vec2 velocity) { _native->SetLinearVelocity(ToBox2D(velocity - velocity * FrozenAxes())); }

// Fixed rotation stops torques from turning a Box2D body, but not a velocity that is set directly.
void Body::SetAngularVelocity(float velocity) {
    _native->SetAngularVelocity(Frozen(BodyConstraints::FreezeRotation) ? 0.0f : velocity);
}

bool Body::FinishStep() {
    if (FromBox2D(_native->GetPosition()) == _position && _native->GetAngle() == _angle) return false;

    if (_axisLock) {
        // The lock is a joint, and a joint gives a little under load.
        const Vec2 drift = FromBox2D(_axisLock->GetAnchorB() - _axisLock->GetAnchorA()) * FrozenAxes();
        // Only the frozen part of the anchors' distance is drift. Along a rail's free axis it is
        // the way the body has travelled.
        _native->SetTransform(_native->GetPosition() - ToBox2D(drift), _native->GetAngle());
        // Setting a velocity other than zero restarts Box2D's sleep timer, so a tiny leftover is
        // let be and the body can fall asleep.
        if (Length(Velocity() * FrozenAxes()) > b2_linearSleepTolerance) SetVelocity(Velocity());
    }
    _position = FromBox2D(_native->GetPosition());
    _angle = _native->GetAngle();
    for (Shape* shape : _shapes) _space._index.Update(*shape);
    return true;
}

}  // namespace sim
