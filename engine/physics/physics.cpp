/*
 * Turns each query into one cast against the space's index: a ray is a circle of radius 0, and an
 * overlap is a cast with no direction and no distance. Cast refuses bad numbers, passes on pending
 * changes, then normalizes and limits its input. The public functions take the first hit or copy
 * hits into the caller's buffer through Fill, which can leave out what belongs to the asker. Those
 * that read the pieces of a collider or body catch up first, because Cast would do so too late.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"

/// What the queries need to know of colliders and bodies.
struct PhysicsQueries {
    static std::span<const sim::Convex> PiecesOf(const Collider& collider) {
        if (!collider._shape || !collider._shape->IsPlaced()) return {};
        return collider._shape->worldPieces;
    }

    static const sim::Body* BodyOf(const RigidBody* body) { return body ? body->_body.get() : nullptr; }
};

namespace Physics {
namespace {

/// What an endless cast is cut down to.
constexpr float kMaxDistance = 1e4f;

using Found = std::span<const sim::Hit>;

Collider* ColliderOf(const sim::Hit& hit) { return static_cast<Collider*>(hit.shape->owner); }

RaycastHit Describe(const sim::Hit& hit) {
    return {ColliderOf(hit), hit.impact.point, hit.impact.normal, hit.impact.distance};
}

bool IsSane(const sim::Convex& piece) {
    const std::span<const Vec2> points = piece.Points();
    return sim::IsSane(piece.radius) &&
           std::all_of(points.begin(), points.end(), [](Vec2 p) { return sim::IsSane(p); });
}

Found Cast(std::span<const sim::Convex> pieces, Vec2 direction, float distance, ContactFilter filter) {
    if (!std::all_of(pieces.begin(), pieces.end(), IsSane) || !sim::IsSane(direction) || std::isnan(distance)) {
        Log::Error("A physics query was given something that is not a number");
        return {};
    }
    PhysicsSystem& physics = PhysicsSystem::Get();
    physics.CatchUp();
    direction = Normalized(direction);
    // An infinite distance becomes 10000 and a negative one 0. Without a direction the distance
    // drops to 0 as well, which makes the cast an overlap.
    distance = direction == Vec2(0.0f) ? 0.0f : Clamp(distance, 0.0f, kMaxDistance);
    return physics.Space().Index().Cast(pieces, direction, distance, {filter.layers.bits, filter.triggers});
}

Found Cast(const sim::Convex& piece, Vec2 direction, float distance, ContactFilter filter) {
    return Cast({&piece, 1}, direction, distance, filter);
}

template <class Pieces>
Found Overlap(const Pieces& pieces, ContactFilter filter) {
    return Cast(pieces, Vec2(0.0f), 0.0f, filter);
}

// The sign of the radius is dropped: -0.5 asks about the same circle as 0.5.
sim::Convex Circle(Vec2 center, float radius) { return sim::Convex::Circle(center, std::abs(radius)); }

sim::Convex Box(Vec2 center, Vec2 size, float degrees) {
    // Built around the origin first, so that it turns about its own centre before it is moved into
    // place.
    return sim::Convex::Box(Rect::Around(Vec2(0.0f), size), 0.0f).Mapped(Affine::From(center, degrees, Vec2(1.0f)));
}

/// What a cast or an overlap of a collider or a body leaves out.
struct Own {
    bool Includes(const sim::Hit& hit) const {
        // Without the test for null, a collider with no body would also leave out each other shape
        // that has none.
        return ColliderOf(hit) == collider || (body && hit.shape->settings.body == body);
    }

    const Collider* collider = nullptr;
    const sim::Body* body = nullptr;
};

template <class T>
std::span<T> Fill(std::span<T> buffer, Found found, T (*convert)(const sim::Hit&), Own own = {}) {
    size_t count = 0;
    for (const sim::Hit& hit : found) {
        // What is left out takes no room: with a buffer of 4 and six hits, the first of them its
        // own, the second to the fifth are kept and the sixth is dropped.
        if (count < buffer.size() && !own.Includes(hit)) buffer[count++] = convert(hit);
    }
    return buffer.first(count);
}

// Relies on the index listing the nearest hit first.
RaycastHit FirstHit(Found found) { return found.empty() ? RaycastHit{} : Describe(found[0]); }
Collider* FirstCollider(Found found) { return found.empty() ? nullptr : ColliderOf(found[0]); }

}  // namespace

RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, ContactFilter filter) {
    return CircleCast(origin, 0.0f, direction, distance, filter);
}

Hits RaycastAll(Vec2 origin, Vec2 direction, float distance, ContactFilter filter, Hits buffer) {
    return Fill(buffer, Cast(Circle(origin, 0.0f), direction, distance, filter), Describe);
}

RaycastHit CircleCast(Vec2 center, float radius, Vec2 direction, float distance, ContactFilter filter) {
    return FirstHit(Cast(Circle(center, radius), direction, distance, filter));
}

Hits CastAll(Collider& collider, Vec2 direction, float distance, ContactFilter filter, Hits buffer) {
    PhysicsSystem::Get().CatchUp();
    const Found found = Cast(PhysicsQueries::PiecesOf(collider), direction, distance, filter);
    return Fill(buffer, found, Describe, {&collider, PhysicsQueries::BodyOf(collider.Body())});
}

Hits CastAll(RigidBody& body, Vec2 direction, float distance, ContactFilter filter, Hits buffer) {
    PhysicsSystem::Get().CatchUp();
    const sim::Body* simulated = PhysicsQueries::BodyOf(&body);
    if (!simulated) return {};

    // Kept between calls to reuse its memory, so two of these calls must not run at once.
    static std::vector<sim::Convex> pieces;
    pieces.clear();
    for (const sim::Shape* shape : simulated->Shapes()) {
        // The body's triggers are not swept. Whether it meets the triggers of others is up to the
        // filter.
        if (!shape->settings.isTrigger)
            pieces.insert(pieces.end(), shape->worldPieces.begin(), shape->worldPieces.end());
    }
    return Fill(buffer, Cast(pieces, direction, distance, filter), Describe, {nullptr, simulated});
}

Collider* OverlapCircle(Vec2 center, float radius, ContactFilter filter) {
    return FirstCollider(Overlap(Circle(center, radius), filter));
}

Colliders OverlapCircleAll(Vec2 center, float radius, ContactFilter filter, Colliders buffer) {
    return Fill(buffer, Overlap(Circle(center, radius), filter), ColliderOf);
}

Collider* OverlapBox(Vec2 center, Vec2 size, float degrees, ContactFilter filter) {
    return FirstCollider(Overlap(Box(center, size, degrees), filter));
}

Colliders OverlapBoxAll(Vec2 center, Vec2 size, float degrees, ContactFilter filter, Colliders buffer) {
    return Fill(buffer, Overlap(Box(center, size, degrees), filter), ColliderOf);
}

Colliders OverlapAreaAll(Vec2 corner, Vec2 opposite, ContactFilter filter, Colliders buffer) {
    // The size may come out negative: corners (3, 1) and (1, 4) give centre (2, 2.5) and size (-2,
    // 3).
    return OverlapBoxAll((corner + opposite) / 2.0f, opposite - corner, 0.0f, filter, buffer);
}

Colliders OverlapAll(Collider& collider, ContactFilter filter, Colliders buffer) {
    PhysicsSystem::Get().CatchUp();
    // With no body given, other colliders of the same body are reported, unlike in CastAll.
    return Fill(buffer, Overlap(PhysicsQueries::PiecesOf(collider), filter), ColliderOf, {&collider, nullptr});
}

}  // namespace Physics
