#pragma once

#include <vector>

#include "engine/physics/simulation/box2d_bridge.h"

namespace sim {

/// Keeps chains of hinges from stretching. The solver passes a load along a chain one link at a time, and never gets
/// a heavy one to the top; so each link is also tied straight to the chain's fixed end, by a slack line as long as
/// the links between them.
class Tethers {
public:
    explicit Tethers(b2World& world) : _world(world) {}

    /// The body's hinges or its type have changed.
    void Invalidate(b2Body& body);
    void Forget(b2Body& body);
    void Update();

private:
    void CollectChain(b2Body& start);
    void Untie(b2Body& link);
    void TieFrom(b2Body& root, b2Body& first, b2RevoluteJoint& hinge);

    b2World& _world;
    std::vector<b2Body*> _invalid;
    std::vector<b2Body*> _chain;
};

}  // namespace sim
