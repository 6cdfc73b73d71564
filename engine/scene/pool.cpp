#include "engine/scene/pool.h"

#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <vector>

// Under the address sanitizer every place comes from the heap, whose holding back of freed memory is what catches a
// use after free: the pool would hand the place on at once.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_POOL_FROM_HEAP 1
#endif
#endif
#ifndef CORVANE_POOL_FROM_HEAP
#define CORVANE_POOL_FROM_HEAP 0
#endif

namespace {

constexpr bool kFromHeap = CORVANE_POOL_FROM_HEAP != 0;
constexpr size_t kGrain = 16;
constexpr size_t kLine = 64;
constexpr size_t kLargest = 1024;
constexpr size_t kBlockBytes = 64 * 1024;
constexpr std::align_val_t kBlockAlignment{kLine};

/// The places of one size.
struct SizePool {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    /// A heap with the lowest place on top.
    std::vector<std::byte*> free;
};

std::array<SizePool, kLargest / kGrain>& Pools() {
    // Never taken down: objects may still be deleted while the program's statics are.
    static auto& pools = *new std::array<SizePool, kLargest / kGrain>;
    return pools;
}

/// Anything larger than a cache line starts on one, so that it spans no more of them than it must.
size_t Rounded(size_t size) {
    const size_t grain = size > kLine ? kLine : kGrain;
    return (size + grain - 1) / grain * grain;
}

}  // namespace

bool ScenePool::FromHeap() { return kFromHeap; }

void* ScenePool::Allocate(size_t size) {
    if (size > kLargest || kFromHeap) return ::operator new(size);
    const size_t slot = Rounded(size);
    SizePool& pool = Pools()[slot / kGrain - 1];

    std::byte* place = nullptr;
    if (!pool.free.empty()) {
        std::pop_heap(pool.free.begin(), pool.free.end(), std::greater<>());
        place = pool.free.back();
        pool.free.pop_back();
    } else {
        if (static_cast<size_t>(pool.end - pool.next) < slot) {
            pool.next = static_cast<std::byte*>(::operator new(kBlockBytes, kBlockAlignment));
            pool.end = pool.next + kBlockBytes / slot * slot;
        }
        place = pool.next;
        pool.next += slot;
    }
    return place;
}

void ScenePool::Free(void* place, size_t size) {
    if (!place) return;
    if (size > kLargest || kFromHeap) {
        ::operator delete(place);
        return;
    }
    const size_t slot = Rounded(size);
    SizePool& pool = Pools()[slot / kGrain - 1];
    pool.free.push_back(static_cast<std::byte*>(place));
    std::push_heap(pool.free.begin(), pool.free.end(), std::greater<>());
}
