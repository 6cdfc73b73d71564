#pragma once

#include "engine/physics/simulation/box2d_bridge.h"
#include "engine/physics/simulation/shape.h"

namespace sim {

class Joint;
class Space;

struct BodySettings {
    BodyType type = BodyType::Dynamic;
    BodyConstraints constraints = BodyConstraints::None;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool enabled = true;
    const PhysicsMaterial* material = nullptr;

    bool operator==(const BodySettings&) const = default;
};

/// A Box2D body with a mass that is set rather than derived, and with axes that can be frozen. Angles are in radians.
class Body {
public:
    static void* operator new(size_t size) { return ScenePool::Allocate(size); }
    static void operator delete(void* place, size_t size) { ScenePool::Free(place, size); }

    Body(Space& space, void* owner);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void* Owner() const { return _owner; }
    b2Body& Native() const { return *_native; }
    std::span<Shape* const> Shapes() const { return _shapes; }

    const BodySettings& Settings() const { return _settings; }
    void Configure(const BodySettings& settings);

    Vec2 Position() const { return _position; }
    float Angle() const { return _angle; }
    Affine Pose() const { return FromBox2D(_native->GetTransform()); }
    void Teleport(Vec2 position, float angle);

    Vec2 Velocity() const { return FromBox2D(_native->GetLinearVelocity()); }
    void SetVelocity(Vec2 velocity);
    void SetAngularVelocity(float velocity);

private:
    friend class Joint;
    friend class Space;

    bool Frozen(BodyConstraints part) const { return Includes(_settings.constraints, part); }
    /// 1 along each frozen axis and 0 along a free one.
    Vec2 FrozenAxes() const;
    b2BodyType NativeType() const;
    void UpdateMass();
    void UpdateAxisLock();
    /// Box2D looks again for what the fixtures touch.
    void RefreshContacts();
    /// Takes over the result of a step. False if the body has not moved.
    bool FinishStep();

    Space& _space;
    void* _owner;
    b2Body* _native;
    Vec2 _position{0.0f};
    float _angle = 0.0f;
    BodySettings _settings;
    b2Joint* _axisLock = nullptr;
    PooledVector<Shape*> _shapes;
    std::vector<Joint*> _joints;
};

}  // namespace sim
