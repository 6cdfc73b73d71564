#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

/// Which colliders a query sees. A LayerMask converts to one that sees triggers too.
struct ContactFilter {
    ContactFilter() = default;
    ContactFilter(LayerMask layers) : layers(layers) {}

    static ContactFilter Solids(LayerMask layers = LayerMask::All()) {
        ContactFilter filter(layers);
        filter.triggers = false;
        return filter;
    }

    LayerMask layers = LayerMask::All();
    bool triggers = true;
};

/// What a cast met. False, with every number zero, if it met nothing.
struct RaycastHit {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider> collider;
    Vec2 point{0.0f};
    /// Out of the collider. For a cast that starts inside it, against the cast's direction.
    Vec2 normal{0.0f};
    float distance = 0.0f;
};

/// Questions about where the colliders are.
///
/// A query sees every transform and collider as last written, even earlier in the same frame. A box or a polygon
/// counts as 0.01 larger all round, which is the skin that things rest on. A cast that starts inside a collider hits it
/// at distance 0, so one with no direction or no distance is an overlap. A direction may have any length, and a
/// distance may be kInfinity.
///
/// The ...All forms fill as much of the caller's buffer as they can and return that part. Hits come nearest first,
/// overlaps oldest collider first.
///
///     if (RaycastHit hit = Physics::Raycast(feet, kDown, 0.1f, ground)) Land(hit.point);
///
///     Collider* buffer[4];
///     for (Collider* found : Physics::OverlapCircleAll(center, 0.25f, ground, buffer)) ...
namespace Physics {

inline constexpr Vec2 kGravity{0.0f, -9.81f};

using Hits = std::span<RaycastHit>;
using Colliders = std::span<Collider*>;

RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, ContactFilter filter = {});
Hits RaycastAll(Vec2 origin, Vec2 direction, float distance, ContactFilter filter, Hits buffer);
RaycastHit CircleCast(Vec2 center, float radius, Vec2 direction, float distance, ContactFilter filter = {});
/// Sweeps a collider, or a body's solid ones, past everything that does not belong to the same body.
Hits CastAll(Collider& collider, Vec2 direction, float distance, ContactFilter filter, Hits buffer);
Hits CastAll(RigidBody& body, Vec2 direction, float distance, ContactFilter filter, Hits buffer);

Collider* OverlapCircle(Vec2 center, float radius, ContactFilter filter = {});
Colliders OverlapCircleAll(Vec2 center, float radius, ContactFilter filter, Colliders buffer);
Collider* OverlapBox(Vec2 center, Vec2 size, float degrees, ContactFilter filter = {});
Colliders OverlapBoxAll(Vec2 center, Vec2 size, float degrees, ContactFilter filter, Colliders buffer);
/// The rectangle between two opposite corners, given in any order.
Colliders OverlapAreaAll(Vec2 corner, Vec2 opposite, ContactFilter filter, Colliders buffer);
/// What overlaps the collider, itself aside. A collider that is switched off overlaps nothing.
Colliders OverlapAll(Collider& collider, ContactFilter filter, Colliders buffer);

}  // namespace Physics
