#pragma once

#include <vector>

#include "engine/scene/pool.h"

/// Hands a container's memory out of the scene's pool, so that it lies beside what the owner made just before.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) {}

    T* allocate(size_t count) { return static_cast<T*>(ScenePool::Allocate(count * sizeof(T))); }
    void deallocate(T* place, size_t count) { ScenePool::Free(place, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>& /*other*/) const {
        return true;
    }
};

/// For the small lists of things that a step walks.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;
