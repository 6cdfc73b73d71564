#pragma once

#include "engine/physics/simulation/box2d_bridge.h"
#include "engine/physics/simulation/shape.h"

namespace sim {

/// Decides which of the contacts that Box2D finds are real, and how they rub: layers, materials, one-way shapes, and
/// the seams between pieces of one surface.
class ContactRules : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactRules(const LayerTable& layers) : _layers(layers) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    const LayerTable& _layers;
};

}  // namespace sim
