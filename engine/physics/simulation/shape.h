#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/physics/physics_types.h"
#include "engine/physics/simulation/convex.h"
#include "engine/scene/pooled_vector.h"

class b2Fixture;

namespace sim {

class Body;

/// Solid only to what comes from the side that `up` points to.
struct OneWay {
    /// In the frame of the shape's body.
    Vec2 up = kUp;
    /// The cosine of the steepest contact that still holds.
    float minAlignment = 0.0f;

    bool operator==(const OneWay&) const = default;
};

struct ShapeSettings {
    /// With none, the shape is static.
    Body* body = nullptr;
    /// With none, the body's.
    const PhysicsMaterial* material = nullptr;
    std::optional<OneWay> oneWay;
    // Last, so that the padding after them lies at the end, where a shape can use it.
    int layer = 0;
    bool isTrigger = false;

    bool operator==(const ShapeSettings&) const = default;
};

/// A shape's pieces in the frame of the world. Nearly every shape has one piece, which it holds itself: a query that
/// meets the shape then finds its piece on the cache line after the shape's first.
class WorldPieces {
public:
    void resize(size_t count) {
        _count = count;
        _more.resize(count > 1 ? count : 0);
    }

    size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    Convex* data() { return _count > 1 ? _more.data() : &_one; }
    const Convex* data() const { return _count > 1 ? _more.data() : &_one; }
    Convex& operator[](size_t index) { return data()[index]; }
    Convex* begin() { return data(); }
    Convex* end() { return data() + _count; }
    const Convex* begin() const { return data(); }
    const Convex* end() const { return data() + _count; }

private:
    size_t _count = 0;
    Convex _one;
    PooledVector<Convex> _more;
};

/// One collider as the simulation sees it. A Space fills it in and keeps it up to date.
struct Shape {
    static constexpr int kNone = -1;

    // The shapes of a scene lie together, in the order in which they were placed.
    static void* operator new(size_t size) { return ScenePool::Allocate(size); }
    static void operator delete(void* place, size_t size) { ScenePool::Free(place, size); }

    explicit Shape(void* owner) : owner(owner) {}

    bool IsPlaced() const { return proxy != kNone; }

    // What queries, overlap tests and contacts read comes first, in the shape's first cache line.
    /// Counts up from 1 in the order of first placing. Whatever has no order of its own is sorted by it.
    uint32_t id = 0;
    int proxy = kNone;
    Rect bounds;
    /// Its padding holds the next field.
    [[no_unique_address]] ShapeSettings settings;
    /// Whether its first piece is a capsule, whose shaft has a fixture of its own. Beside the settings, which a
    /// contact reads as well.
    bool capsule = false;
    // The second line holds what a query's hit reads, and the piece: all of it for a box, a disc or a capsule.
    void* owner;
    WorldPieces worldPieces;

    /// In the frame of the body.
    PooledVector<Convex> pieces;
    PooledVector<b2Fixture*> fixtures;
    /// Its place in the list of shapes whose overlaps need another look.
    int movedSlot = kNone;
    /// Its place in the index's list of the shapes of its layer.
    int layerSlot = kNone;
    /// The shapes that it makes a trigger pair with.
    PooledVector<Shape*> overlaps;
};

// The flag in the first line, and a box's four points, after the count of pieces, within the second.
static_assert(offsetof(Shape, capsule) < 64 &&
              offsetof(Shape, worldPieces) + sizeof(size_t) + offsetof(Convex, points) + 4 * sizeof(Vec2) <= 128);

/// A trigger overlap or a collision between two shapes.
struct Contact {
    /// With the older shape first, and the normal turned to match.
    static Contact Between(Shape* first, Shape* second, bool isTrigger, Vec2 point = Vec2(0.0f),
                           Vec2 normal = Vec2(0.0f)) {
        return first->id < second->id ? Contact{first, second, {first->id, second->id}, isTrigger, point, normal}
                                      : Contact{second, first, {second->id, first->id}, isTrigger, point, -normal};
    }

    bool SameShapes(const Contact& other) const { return a == other.a && b == other.b; }

    /// The older of the two.
    Shape* a;
    Shape* b;
    /// Their ids, by which contacts are sorted and matched: kept here, since the shapes lie far apart in memory.
    std::pair<uint32_t, uint32_t> ids;
    bool isTrigger;
    Vec2 point{0.0f};
    /// From a towards b.
    Vec2 normal{0.0f};
};

struct ContactChanges {
    std::vector<Contact> begun;
    std::vector<Contact> ended;
};

/// Which pairs of the 32 layers meet. All do at first.
class LayerTable {
public:
    LayerTable() { _rows.fill(~0U); }

    bool Meet(int a, int b) const { return (_rows[a] >> b & 1U) != 0; }

    void Separate(int a, int b) {
        _rows[a] &= ~(1U << b);
        _rows[b] &= ~(1U << a);
    }

private:
    std::array<uint32_t, 32> _rows;
};

}  // namespace sim
