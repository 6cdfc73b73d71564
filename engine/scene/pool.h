#pragma once

#include <cstddef>

/// Memory for the many small things that a scene is made of and that a frame walks in order: objects and
/// components. Each size has blocks of its own, and a free place is handed out lowest first, so what a scene loads
/// together lies together, in the order in which it was made. The memory is kept for the next scene.
namespace ScenePool {

void* Allocate(size_t size);
void Free(void* place, size_t size);
/// Whether every place comes from the heap instead, as it does under the address sanitizer.
bool FromHeap();

}  // namespace ScenePool
