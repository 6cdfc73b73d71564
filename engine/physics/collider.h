#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_component.h"

class RigidBody;

namespace sim {
struct Convex;
struct Shape;
}  // namespace sim

/// An area that is solid or, as a trigger, only reports what overlaps it. It belongs to the nearest body on or above
/// its object, and without one it is static. Its measures are in the object's own space, so scale reaches it.
///
/// Contacts are reported after the step, to the collider's object and to its body's: exits, then enters, then a stay
/// for every pair that is in contact. An object that is not active is told nothing.
class Collider : public PhysicsComponent {
public:
    static void Describe(Schema<Collider>& schema);

    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Change(offset, value); }
    /// Its own, which may be empty: it then rubs with its body's.
    const Asset<PhysicsMaterial>& Material() const { return material; }
    void SetMaterial(const Asset<PhysicsMaterial>& value) { Change(material, value); }

    /// The body that it belongs to, or nothing.
    RigidBody* Body() const;
    /// Its object has a OneWayPlatform that is switched on.
    bool IsOneWay() const;

    // In the world, without the skin, and whether or not the collider is switched on.
    Rect Bounds() const;
    /// The point itself if it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Contains(Vec2 point) const;

protected:
    Collider();

    /// Adds its pieces as `map` places them. The map includes the offset.
    virtual void AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const = 0;

private:
    friend class PhysicsSystem;
    friend struct PhysicsQueries;

    void OnLoaded() override;
    void OnDestroy() override;
    void OnTransformChanged() override;
    void OnHierarchyChanged() override { MarkStale(); }
    void Synchronize(PhysicsSystem& physics) override;

    /// Valid until the next call on any collider. Empty if the shape is not sound.
    std::span<sim::Convex> Pieces(const Affine& objectMap) const;
    std::span<const sim::Convex> BareWorldPieces() const;

    bool isTrigger = false;
    Vec2 offset{0.0f};
    Asset<PhysicsMaterial> material;

    std::unique_ptr<sim::Shape> _shape;
    /// Kept while the collider is off, so that the body hears of its exits.
    Ref<RigidBody> _lastBody;
    bool _unsound = false;
};

/// A contact between two solid colliders, as one of them is told of it.
struct Collision {
    /// The other one.
    Collider& collider;
    Collider& own;
    Vec2 point;
    /// Points at the collider that is told: a platform that is stood on sees (0, -1).
    Vec2 normal;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }
    /// Grows the box all round, with rounded corners. In world units: scale does not reach it.
    float EdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float value) { Change(edgeRadius, value); }

private:
    void AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const override;

    Vec2 size{1.0f};
    float edgeRadius = 0.0f;
};

/// Upright in its object's space. The size includes the round ends; one no taller than it is wide is a circle.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }

private:
    void AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const override;

    Vec2 size{0.5f, 1.0f};
};

/// Under an uneven scale it stays round, and takes the larger one.
class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    void AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const override;

    float radius = 0.5f;
};

/// The inside of an outline, which may be concave and wind either way but must not cross itself.
class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

    PolygonCollider();
    ~PolygonCollider() override;

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value);

private:
    void AddPieces(const Affine& map, std::vector<sim::Convex>& pieces) const override;

    std::vector<Vec2> points;
    std::vector<sim::Convex> _pieces;
};

/// Makes the colliders of its object solid only from above. What comes up through one stands on it once its lowest
/// point is within 0.1 of the top and it has stopped rising. It would fall through a floor, so a loose crate that she
/// can walk past has two colliders: a plain one on a layer that never meets her, and this one on a child.
class OneWayPlatform : public Component {
public:
    static void Describe(Schema<OneWayPlatform>& schema);

    /// The fan of contact normals, in degrees around the object's up, in which it is solid.
    float SurfaceArc() const { return surfaceArc; }

private:
    void OnEnable() override { MarkCollidersStale(); }
    void OnDisable() override { MarkCollidersStale(); }
    void MarkCollidersStale();

    float surfaceArc = 160.0f;
};
