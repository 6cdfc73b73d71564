#pragma once

#include <memory>

#include "engine/physics/physics_component.h"

namespace sim {
class Body;
}

/// Puts its object under the simulation, with every collider on it or below it that has no nearer body. To put the
/// body somewhere, write the object's transform. Angles are in degrees, anticlockwise.
class RigidBody : public PhysicsComponent {
public:
    static void Describe(Schema<RigidBody>& schema);

    RigidBody();
    ~RigidBody() override;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    void SetVelocityX(float x) { SetVelocity({x, Velocity().y}); }
    void SetVelocityY(float y) { SetVelocity({Velocity().x, y}); }
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Forces add up until the next step, and act through that step alone.
    void AddForce(Vec2 force);
    void AddForceAt(Vec2 force, Vec2 worldPoint);
    void AddImpulse(Vec2 impulse);
    Vec2 VelocityAt(Vec2 worldPoint);
    Vec2 WorldCenterOfMass();

    BodyType Type() const { return type; }
    void SetType(BodyType value) { Change(type, value); }
    bool IsDynamic() const { return type == BodyType::Dynamic; }
    bool IsKinematic() const { return type == BodyType::Kinematic; }
    /// Otherwise dynamic.
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    BodyConstraints Constraints() const { return constraints; }
    void SetConstraints(BodyConstraints value) { Change(constraints, value); }
    bool IsRotationFrozen() const { return Includes(constraints, BodyConstraints::FreezeRotation); }
    /// Leaves the other constraints as they are.
    void SetRotationFrozen(bool frozen);

    float Mass() const { return mass; }
    void SetMass(float value) { Change(mass, value); }
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value) { Change(gravityScale, value); }
    float Drag() const { return drag; }
    void SetDrag(float value) { Change(drag, value); }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { Change(angularDrag, value); }

    /// The material of those of its colliders that have none of their own.
    const PhysicsMaterial* Material() const { return material; }
    void SetMaterial(const PhysicsMaterial* value) { Change(material, value); }

    /// A body that is not simulated keeps its velocity, but stands still, and its colliders and joints do nothing.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value) { Change(simulated, value); }

    bool IsAwake();
    void WakeUp();
    /// Also stops it.
    void Sleep();

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsSystem;

    //HOOKS

    BodyType type = BodyType::Dynamic;
    BodyConstraints constraints = BodyConstraints::None;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool simulated = true;
    const PhysicsMaterial* material = nullptr;

    std::unique_ptr<sim::Body> _body;
};
