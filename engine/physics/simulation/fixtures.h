#pragma once

#include "engine/physics/simulation/box2d_bridge.h"
#include "engine/physics/simulation/shape.h"

namespace sim {

/// Gives a solid shape its Box2D fixtures. Those it has are reshaped in place, and so keep their contacts.
void FitFixtures(Shape& shape, b2Body& body);
void DestroyFixtures(Shape& shape);

/// Box2D has no capsule, so one is made of two discs and, between them, a box: the shaft.
bool IsCapsuleShaft(const Shape& shape, const b2Fixture& fixture);

}  // namespace sim
