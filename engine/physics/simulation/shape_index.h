#pragma once

#include "engine/physics/simulation/box2d_bridge.h"
#include "engine/physics/simulation/shape.h"
#include "engine/physics/simulation/shape_grid.h"

namespace sim {

struct QueryFilter {
    uint32_t layers = ~0U;
    bool triggers = true;
};

struct Hit {
    Shape* shape;
    Impact impact;
};

/// Knows where every shape is. It answers queries and tracks trigger overlaps, for which it looks only at shapes that
/// have changed: a world at rest costs nothing.
class ShapeIndex {
public:
    explicit ShapeIndex(const LayerTable& layers) : _layers(layers) {}

    /// Adds the shape, or takes note that it or its body has changed.
    void Update(Shape& shape);
    /// Its overlaps end at the next FindOverlaps, unless it is back by then.
    void Remove(Shape& shape);
    /// Ends the overlaps of a removed shape now, and keeps no pointer to it.
    void Forget(Shape& shape, std::vector<Contact>& ended);
    void FindOverlaps(ContactChanges& changes);

    /// Every shape that the pieces meet along a unit direction, nearest first. Valid until the next call.
    std::span<const Hit> Cast(std::span<const Convex> pieces, Vec2 direction, float distance, QueryFilter filter);

    template <class Visit>
    void ForEachSolidNear(const Rect& area, Visit visit) const {
        ForEachNear(_solids, area, visit);
    }

private:
    /// The solid or the trigger shapes: a tree for long rays, and a grid for the rest. Each layer's shapes are listed
    /// too, since a query for a layer of a few shapes, such as the heroine's, had better test them all than search the
    /// cells or the tree for them.
    struct ShapeSet {
        b2DynamicTree tree;
        ShapeGrid grid;
        std::array<std::vector<Shape*>, 32> layers;
        /// The layers with more than a few shapes.
        uint32_t crowded = 0;
    };

    /// Turns a function of a shape into the callback that a tree wants.
    template <class Visit>
    struct Visitor {
        bool QueryCallback(int proxy) {
            visit(*static_cast<Shape*>(tree.GetUserData(proxy)));
            return true;
        }

        float RayCastCallback(const b2RayCastInput& ray, int proxy) {
            QueryCallback(proxy);
            return ray.maxFraction;
        }

        const b2DynamicTree& tree;
        Visit& visit;
    };

    template <class Visit>
    static void ForEachNear(const ShapeSet& set, const Rect& area, Visit& visit) {
        if (set.grid.ForEachOverlapping(ToBox2D(area), visit)) return;
        Visitor<Visit> visitor{set.tree, visit};
        set.tree.Query(&visitor, ToBox2D(area));
    }

    ShapeSet& SetOf(const Shape& shape) { return shape.settings.isTrigger ? _triggers : _solids; }
    /// Lists the shape in its layer, or takes it off.
    static void List(ShapeSet& set, Shape& shape);
    static void Unlist(ShapeSet& set, Shape& shape);
    void MarkMoved(Shape& shape);
    void CollectOverlaps(Shape& shape);
    void EndOverlapsNotFound(Shape& shape, std::vector<Contact>& ended);
    void CastInSet(const ShapeSet& set, const Convex& piece, Vec2 direction, float distance, uint32_t layers);
    /// Calls `visit` on each of the shapes in the layers whose box overlaps the area, if they are few. False, calling
    /// nothing, if they are many.
    template <class Visit>
    static bool ForEachOfFew(const ShapeSet& set, uint32_t layers, const b2AABB& area, Visit& visit);

    const LayerTable& _layers;
    ShapeSet _solids;
    ShapeSet _triggers;
    std::vector<Shape*> _moved;
    std::vector<Shape*> _found;
    std::vector<Hit> _hits;
};

}  // namespace sim
