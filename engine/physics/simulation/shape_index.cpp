/*
 * Keeps solids and triggers in two sets, each with a box tree, a grid and a list per layer that
 * must agree. Update and Remove change the sets and queue the shape in _moved; FindOverlaps later
 * drains that queue, compares what each shape meets now with its overlaps list, and reports the
 * difference. An overlap is stored in both shapes' lists, so both change together. Cast searches
 * the same sets on its own path, gathering results in _hits.
 */
#include "engine/physics/simulation/shape_index.h"

#include <bit>

#include "engine/physics/simulation/body.h"

namespace sim {
namespace {

/// Shorter rays are cheaper to look up by their bounds.
constexpr float kLongRay = 1.0f;
/// So many shapes are quicker to test one by one than to look up.
constexpr size_t kFewShapes = 16;

// Touching counts as overlap, since a gap of exactly 0 passes.
bool Overlap(const Shape& a, const Shape& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    for (const Convex& first : a.worldPieces) {
        for (const Convex& second : b.worldPieces) {
            if (MeasureGap(first, second).distance <= 0.0f) return true;
        }
    }
    return false;
}

bool Holds(std::span<Shape* const> shapes, const Shape* shape) {
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
}

Contact TriggerPair(Shape* a, Shape* b) { return Contact::Between(a, b, /*isTrigger=*/true); }

}  // namespace

void ShapeIndex::Update(Shape& shape) {
    const Body* body = shape.settings.body;
    const Affine pose = body ? body->Pose() : Affine{};
    shape.worldPieces.resize(shape.pieces.size());
    for (size_t i = 0; i < shape.pieces.size(); ++i) shape.worldPieces[i] = shape.pieces[i].Mapped(pose);
    shape.bounds = BoundsOf(shape.worldPieces);

    ShapeSet& set = SetOf(shape);
    if (shape.IsPlaced()) {
        // A copy, because MoveProxy overwrites the tree's box and the grid needs the old one to
        // find the cells to leave.
        const b2AABB old = set.tree.GetFatAABB(shape.proxy);
        // False means that the tree kept its enlarged box, so the grid, which holds the same box,
        // has nothing to change.
        if (set.tree.MoveProxy(shape.proxy, ToBox2D(shape.bounds), b2Vec2_zero))
            set.grid.Move(shape, old, set.tree.GetFatAABB(shape.proxy));
    } else {
        shape.proxy = set.tree.CreateProxy(ToBox2D(shape.bounds), &shape);
        set.grid.Insert(shape, set.tree.GetFatAABB(shape.proxy));
        List(set, shape);
    }
    MarkMoved(shape);
}

// The shape must still have the layer and trigger setting it was added with, since they choose the
// set and list it leaves. The grid goes first because its box is read from the proxy.
void ShapeIndex::Remove(Shape& shape) {
    ShapeSet& set = SetOf(shape);
    set.grid.Remove(shape, set.tree.GetFatAABB(shape.proxy));
    set.tree.DestroyProxy(shape.proxy);
    shape.proxy = Shape::kNone;
    Unlist(set, shape);
    MarkMoved(shape);
}

void ShapeIndex::List(ShapeSet& set, Shape& shape) {
    std::vector<Shape*>& layer = set.layers[static_cast<size_t>(shape.settings.layer)];
    shape.layerSlot = static_cast<int>(layer.size());
    layer.push_back(&shape);
    // The 17th shape sets the bit, and Unlist clears it when 16 are left.
    if (layer.size() > kFewShapes) set.crowded |= 1U << shape.settings.layer;
}

void ShapeIndex::Unlist(ShapeSet& set, Shape& shape) {
    std::vector<Shape*>& layer = set.layers[static_cast<size_t>(shape.settings.layer)];
    const int slot = std::exchange(shape.layerSlot, Shape::kNone);
    Shape* last = layer.back();
    layer.pop_back();
    // The last shape fills the gap, so removal is quick but changes the order: taking A from A, B,
    // C leaves C, B.
    if (last != &shape) {
        layer[static_cast<size_t>(slot)] = last;
        last->layerSlot = slot;
    }
    if (layer.size() <= kFewShapes) set.crowded &= ~(1U << shape.settings.layer);
}

void ShapeIndex::Forget(Shape& shape, std::vector<Contact>& ended) {
    // With nothing found, every overlap counts as ended.
    _found.clear();
    EndOverlapsNotFound(shape, ended);
    // Cleared rather than erased, as the other queued shapes remember their positions in _moved.
    if (shape.movedSlot != Shape::kNone) _moved[std::exchange(shape.movedSlot, Shape::kNone)] = nullptr;
}

void ShapeIndex::MarkMoved(Shape& shape) {
    if (shape.movedSlot != Shape::kNone) return;
    shape.movedSlot = static_cast<int>(_moved.size());
    _moved.push_back(&shape);
}

void ShapeIndex::FindOverlaps(ContactChanges& changes) {
    for (Shape* shape : _moved) {
        if (!shape) continue;
        shape->movedSlot = Shape::kNone;
        CollectOverlaps(*shape);
        EndOverlapsNotFound(*shape, changes.ended);
        for (Shape* other : _found) {
            // When both shapes of a pair have moved, the second finds the overlap already listed
            // by the first, so it begins once.
            if (Holds(shape->overlaps, other)) continue;
            shape->overlaps.push_back(other);
            other->overlaps.push_back(shape);
            changes.begun.push_back(TriggerPair(shape, other));
        }
    }
    _moved.clear();
}

void ShapeIndex::CollectOverlaps(Shape& shape) {
    _found.clear();
    // A removed shape finds nothing, which ends all its overlaps.
    if (!shape.IsPlaced()) return;

    const ShapeSettings& own = shape.settings;
    auto collect = [&](Shape& other) {
        // Shapes of one body are never paired, but two shapes without a body may be.
        if (&other == &shape || (own.body && own.body == other.settings.body)) return;
        if (!_layers.Meet(own.layer, other.settings.layer)) return;
        // Always in the same order, so that both shapes get the same answer when they barely touch.
        const Contact pair = TriggerPair(&shape, &other);
        if (Overlap(*pair.a, *pair.b)) _found.push_back(&other);
    };
    ForEachNear(_triggers, shape.bounds, collect);
    // Two solids are not paired here: their contacts come from Box2D, in Space::FindCollisions.
    if (own.isTrigger) ForEachNear(_solids, shape.bounds, collect);
}

void ShapeIndex::EndOverlapsNotFound(Shape& shape, std::vector<Contact>& ended) {
    std::erase_if(shape.overlaps, [&](Shape* other) {
        if (Holds(_found, other)) return false;
        std::erase(other->overlaps, &shape);
        ended.push_back(TriggerPair(&shape, other));
        return true;
    });
}

std::span<const Hit> ShapeIndex::Cast(std::span<const Convex> pieces, Vec2 direction, float distance,
                                      QueryFilter filter) {
    _hits.clear();
    for (const Convex& piece : pieces) {
        CastInSet(_solids, piece, direction, distance, filter.layers);
        if (filter.triggers) CastInSet(_triggers, piece, direction, distance, filter.layers);
    }
    // Equal distances are ordered by id, so that the result does not depend on the order of the
    // visits.
    std::sort(_hits.begin(), _hits.end(), [](const Hit& a, const Hit& b) {
        return std::pair(a.impact.distance, a.shape->id) < std::pair(b.impact.distance, b.shape->id);
    });
    return _hits;
}

template <class Visit>
bool ShapeIndex::ForEachOfFew(const ShapeSet& set, uint32_t layers, const b2AABB& area, Visit& visit) {
    if ((layers & set.crowded) != 0) return false;
    size_t count = 0;
    // Each turn clears the lowest set bit: for layers 1 and 3, 0b1010 becomes 0b1000 and then 0.
    // Counting ends before any visit, so after a false the caller can search another way without
    // meeting a shape twice.
    for (uint32_t rest = layers; rest != 0; rest &= rest - 1) {
        count += set.layers[static_cast<size_t>(std::countr_zero(rest))].size();
        if (count > kFewShapes) return false;
    }
    for (uint32_t rest = layers; rest != 0; rest &= rest - 1) {
        for (Shape* shape : set.layers[static_cast<size_t>(std::countr_zero(rest))]) {
            if (b2TestOverlap(set.tree.GetFatAABB(shape->proxy), area)) visit(*shape);
        }
    }
    return true;
}

void ShapeIndex::CastInSet(const ShapeSet& set, const Convex& piece, Vec2 direction, float distance, uint32_t layers) {
    auto test = [&](Shape& shape) {
        if ((layers >> shape.settings.layer & 1U) == 0) return;
        for (const Convex& target : shape.worldPieces) {
            const std::optional<Impact> impact = Sweep(piece, direction, distance, target);
            if (!impact) continue;
            // A shape gets one hit, the nearest among all pairs of pieces, even when several
            // pieces of one Cast reach it.
            const auto known = std::find_if(_hits.begin(), _hits.end(), [&](Hit& hit) { return hit.shape == &shape; });
            if (known == _hits.end()) {
                _hits.push_back({&shape, *impact});
            } else if (impact->distance < known->impact.distance) {
                known->impact = *impact;
            }
        }
    };

    const Vec2 travel = direction * distance;
    const Rect start = piece.Bounds();
    const Rect swept = start.Including(start.min + travel).Including(start.max + travel);
    if (ForEachOfFew(set, layers, ToBox2D(swept), test)) return;
    // Only a bare point can follow the tree's ray; a piece with any size could touch boxes that
    // lie beside the line.
    if (piece.count == 1 && piece.radius == 0.0f && distance > kLongRay) {
        Visitor<decltype(test)> visitor{set.tree, test};
        set.tree.RayCast(&visitor, {ToBox2D(piece.points[0]), ToBox2D(piece.points[0] + travel), 1.0f});
        return;
    }
    ForEachNear(set, swept, test);
}

}  // namespace sim
