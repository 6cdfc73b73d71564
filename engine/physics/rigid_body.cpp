/*
 * Keeps a scene object and its sim::Body in agreement: the component holds the settings, the body
 * the motion. Synchronize carries changes inward, creating the body on first use, following the
 * transform and then handing over the settings. WriteTransform carries the simulated pose outward
 * and notes it in the _shown fields, by which FollowTransform tells a move made by others from the
 * body's own. Accessors that need the body go through Simulated, which catches up first.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace {

constexpr float kMinMass = 1e-4f;
constexpr std::string_view kBadSettings = "the mass must be above 0, the drags not below 0, and all of them numbers";

bool AreSound(float mass, float gravityScale, float drag, float angularDrag) {
    return mass >= kMinMass && drag >= 0.0f && angularDrag >= 0.0f && sim::IsSane(Vec2(mass, gravityScale)) &&
           sim::IsSane(Vec2(drag, angularDrag));
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Property("bodyType", &RigidBody::GetBodyType, &RigidBody::SetBodyType);
    schema.Property("constraints", &RigidBody::Constraints, &RigidBody::SetConstraints);
    schema.Property("mass", &RigidBody::Mass, &RigidBody::SetMass);
    schema.Property("gravityScale", &RigidBody::GravityScale, &RigidBody::SetGravityScale);
    schema.Property("drag", &RigidBody::Drag, &RigidBody::SetDrag);
    schema.Property("angularDrag", &RigidBody::AngularDrag, &RigidBody::SetAngularDrag);
    schema.Property("material", &RigidBody::Material, &RigidBody::SetMaterial);
    schema.Property("simulated", &RigidBody::IsSimulated, &RigidBody::SetSimulated);
    schema.Property("velocity", &RigidBody::Velocity, &RigidBody::SetVelocity);
    schema.Status("angularVelocity", &RigidBody::AngularVelocity);
    schema.Status("sleeping", &RigidBody::IsSleeping);
    schema.Operation("SetKinematic", &RigidBody::SetKinematic);
    schema.Operation("AddImpulse", &RigidBody::AddImpulse);
}

RigidBody::RigidBody() : PhysicsComponent(Stage::Bodies) {}

RigidBody::~RigidBody() = default;

// A destroyed body is passed over, so its colliders can go to the next one further up, or to none.
RigidBody* RigidBody::Above(const SceneObject& object) {
    RigidBody* body = object.Get<RigidBody>();
    if (body && !body->_destroyed) return body;
    return object.Parent() ? Above(*object.Parent()) : nullptr;
}

Vec2 RigidBody::Velocity() const {
    const sim::Body* body = Simulated();
    return body ? body->Velocity() : _startVelocity;
}

// Without a body the value waits in _startVelocity until Synchronize hands it over. With one, the
// part along a frozen axis is dropped.
void RigidBody::SetVelocity(Vec2 value) {
    if (!Check(sim::IsSane(value), "the velocity is not a number")) return;
    if (sim::Body* body = Simulated()) {
        body->SetVelocity(value);
    } else {
        _startVelocity = value;
    }
}

float RigidBody::AngularVelocity() const {
    const sim::Body* body = Simulated();
    return body ? body->Native().GetAngularVelocity() * kRadToDeg : 0.0f;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    sim::Body* body = Simulated();
    if (!body || !Check(sim::IsSane(degreesPerSecond), "the angular velocity is not a number")) return;
    body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody::AddForce(Vec2 force) { AddForceAt(force, WorldCenterOfMass()); }

void RigidBody::AddForceAt(Vec2 force, Vec2 worldPoint) {
    sim::Body* body = Simulated();
    // ApplyForce wakes the body here, and a force of zero must not keep it from sleeping.
    if (!body || force == Vec2(0.0f)) return;
    // It is the acceleration that must stay in range: a force of 1e36 on a mass of 1e-4 overflows
    // a float.
    if (!Check(sim::IsSane(force / mass) && sim::IsSane(worldPoint), "the force is not a number")) return;
    body->Native().ApplyForce(sim::ToBox2D(force), sim::ToBox2D(worldPoint), /*wake=*/true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (IsDynamic()) SetVelocity(Velocity() + impulse / mass);
}

// At 180 degrees per second, a point 2 to the right of the centre gains 2 * pi, about 6.28,
// upwards.
Vec2 RigidBody::VelocityAt(Vec2 worldPoint) const {
    return Velocity() + Perpendicular(worldPoint - WorldCenterOfMass()) * (AngularVelocity() * kDegToRad);
}

Vec2 RigidBody::WorldCenterOfMass() const {
    const sim::Body* body = Simulated();
    return body ? sim::FromBox2D(body->Native().GetWorldCenter()) : Position();
}

void RigidBody::SetRotationFrozen(bool frozen) {
    constexpr BodyConstraints kRotation = BodyConstraints::FreezeRotation;
    SetConstraints(frozen ? constraints | kRotation : Without(constraints, kRotation));
}

bool RigidBody::IsSleeping() const {
    const sim::Body* body = Simulated();
    return body && !body->Native().IsAwake();
}

void RigidBody::WakeUp() {
    if (sim::Body* body = Simulated()) body->Native().SetAwake(true);
}

void RigidBody::Sleep() {
    if (sim::Body* body = Simulated()) body->Native().SetAwake(false);
}

void RigidBody::OnLoaded() { Require(AreSound(mass, gravityScale, drag, angularDrag), kBadSettings); }

void RigidBody::OnDestroy() {
    // Set first, so that Above already passes over this body when its colliders look for another.
    _destroyed = true;
    _body.reset();
    MarkCollidersStale();
}

sim::Body* RigidBody::Simulated() const {
    // Catching up may create the body, so the pointer is read only afterwards.
    if (IsAwake()) PhysicsSystem::Get().CatchUp();
    return _body.get();
}

void RigidBody::Synchronize(PhysicsSystem& physics) {
    if (_destroyed) return;
    const bool isNew = !_body;
    if (isNew) _body = std::make_unique<sim::Body>(physics.Space(), this);
    FollowTransform();

    const sim::BodySettings old = _body->Settings();
    // One bad value takes all four back to what the body last had, or to the BodySettings defaults
    // if it is new.
    if (!Check(AreSound(mass, gravityScale, drag, angularDrag), kBadSettings)) {
        mass = old.mass;
        gravityScale = old.gravityScale;
        drag = old.drag;
        angularDrag = old.angularDrag;
    }
    const bool enabled = simulated && IsLive();
    _body->Configure({bodyType, constraints, mass, gravityScale, drag, angularDrag, enabled, material.Get()});

    // Comes after Configure, which puts in place the constraints that decide what part of the
    // velocity is kept.
    if (isNew) _body->SetVelocity(_startVelocity);
    // The settings of a new body already say enabled, so the comparison alone would miss it.
    if (isNew || enabled != old.enabled) MarkCollidersStale();
}

// A rejected position is not recorded, so the body stays put and the next call tries again. An
// object turned from 350 to 10 degrees takes the body on to 370, not back.
void RigidBody::FollowTransform() {
    const Vec2 position = Position();
    const float rotation = Object().Rotation();
    if (position == _shownPosition && rotation == _shownRotation) return;
    if (!Check(sim::IsSane(position), "the position is out of the world")) return;

    // The short way round, since hinges count whole turns.
    if (rotation != _shownRotation) _shownAngle += DeltaAngle(_shownAngle * kRadToDeg, rotation) * kDegToRad;
    _shownPosition = position;
    _shownRotation = rotation;
    _body->Teleport(position, _shownAngle);
}

void RigidBody::WriteTransform() {
    // A body that has not turned keeps the rotation it was given, which a trip through radians
    // could alter by rounding.
    const float rotation = _body->Angle() == _shownAngle ? _shownRotation : _body->Angle() * kRadToDeg;
    _writing = true;
    Object().SetPositionAndRotation(_body->Position(), rotation);
    _writing = false;
    // Read back rather than copied, since the object may round what it is given, and
    // FollowTransform would take the difference for a move.
    _shownPosition = Position();
    _shownRotation = Object().Rotation();
    _shownAngle = _body->Angle();
}

void RigidBody::MarkCollidersStale() {
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->MarkStale();
}
