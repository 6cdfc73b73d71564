#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/contact_rules.h"
#include "engine/physics/simulation/shape_index.h"
#include "engine/physics/simulation/tethers.h"

namespace sim {

/// The simulation, which knows nothing of scenes. Box2D moves the solid shapes; triggers and queries never reach it.
/// Callers give it sane numbers only.
class Space {
public:
    Space(Vec2 gravity, const LayerTable& layers);

    /// Adds a shape or changes it. The pieces are in the frame of its body, or of the world if it has none.
    void Place(Shape& shape, const ShapeSettings& settings, std::span<const Convex> pieces);
    /// Its contacts end with the next step, unless it is placed again by then.
    void Remove(Shape& shape);
    /// Removes a shape that is about to be destroyed, and ends its contacts now.
    void Forget(Shape& shape, std::vector<Contact>& ended);

    void Step(float seconds);

    // What the last step did.
    std::span<Body* const> MovedBodies() const { return _movedBodies; }
    const ContactChanges& Changes() const { return _changes; }
    std::span<const Contact> Collisions() const { return _collisions; }

    ShapeIndex& Index() { return _index; }

private:
    friend class Body;
    friend class Joint;

    b2Body& CarrierFor(const Shape& shape);
    b2Body* EmptyCarrier();
    void WakeAround(const Shape& shape);
    void DestroyNative(b2Body& body);
    void FindCollisions();

    LayerTable _layers;
    ContactRules _rules{_layers};
    ShapeIndex _index{_layers};
    b2World _world;
    Tethers _tethers{_world};
    /// What joints to the world are fixed to.
    b2Body* _origin;
    std::vector<b2Body*> _staticCarriers;
    b2Body* _staticCarrier = nullptr;
    uint32_t _staticPlacings = 0;
    uint32_t _lastShapeId = 0;

    std::vector<Body*> _steppedBodies;
    std::vector<Body*> _movedBodies;
    ContactChanges _changes;
    std::vector<Contact> _collisions;
    std::vector<Contact> _oldCollisions;
};

}  // namespace sim
