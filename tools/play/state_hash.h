#pragma once

#include <cstdint>

class World;

/// A digest of the tree of objects, their transforms and every schema field.
uint64_t HashState(const World& world);
