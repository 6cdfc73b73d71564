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
    Vec2 VelocityAt(Vec2 worldPoint) const;
    Vec2 WorldCenterOfMass() const;

    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType value) { Change(bodyType, value); }
    bool IsDynamic() const { return bodyType == BodyType::Dynamic; }
    bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
    /// Otherwise dynamic.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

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
    const Asset<PhysicsMaterial>& Material() const { return material; }
    void SetMaterial(const Asset<PhysicsMaterial>& value) { Change(material, value); }

    /// A body that is not simulated keeps its velocity, but stands still, and its colliders and joints do nothing.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value) { Change(simulated, value); }

    bool IsSleeping() const;
    void WakeUp();
    /// Also stops it.
    void Sleep();

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsSystem;
    friend struct PhysicsQueries;

    /// The body that a collider on this object belongs to.
    static RigidBody* Above(const SceneObject& object);

    void OnLoaded() override;
    void Awake() override { MarkStale(); }
    void OnDestroy() override;
    /// What the step itself writes needs no catching up; what moves it along with a parent does.
    void OnTransformChanged() override {
        if (!_writing) MarkStale();
    }
    void Synchronize(PhysicsSystem& physics) override;

    /// The up-to-date body in the simulation. There is none before Awake.
    sim::Body* Simulated() const;
    void FollowTransform();
    void WriteTransform();
    void MarkCollidersStale();

    BodyType bodyType = BodyType::Dynamic;
    BodyConstraints constraints = BodyConstraints::None;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool simulated = true;
    Asset<PhysicsMaterial> material;

    std::unique_ptr<sim::Body> _body;
    Vec2 _startVelocity{0.0f};
    // What the transform read when it last agreed with the body. Rounding keeps the two from being equal.
    Vec2 _shownPosition{0.0f};
    float _shownRotation = 0.0f;
    float _shownAngle = 0.0f;  // the body's, in radians
    bool _destroyed = false;
    bool _writing = false;
};
