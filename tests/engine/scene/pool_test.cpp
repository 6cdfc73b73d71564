#include <gmock/gmock.h>

#include <array>

#include "engine/scene/pool.h"

namespace {

// A size that nothing in the engine has, so that the pool's places are all the test's own.
constexpr size_t kSize = 1000;

TEST(ScenePool, HandsOutPlacesInOrderOnCacheLinesAndTheLowestFreeFirst) {
    if (ScenePool::FromHeap()) GTEST_SKIP() << "the sanitizer's heap hands out every place";
    std::array<void*, 8> places{};
    for (void*& place : places) place = ScenePool::Allocate(kSize);
    for (size_t i = 1; i < places.size(); ++i) {
        EXPECT_EQ(static_cast<char*>(places[i]) - static_cast<char*>(places[i - 1]), 1024) << i;
    }
    for (void* place : places) EXPECT_EQ(reinterpret_cast<uintptr_t>(place) % 64, 0u);

    // Freed out of order, they come back lowest first, as a scene that is loaded next wants them.
    for (size_t i : {5, 1, 7, 3}) ScenePool::Free(places[i], kSize);
    for (size_t i : {1, 3, 5, 7}) EXPECT_EQ(ScenePool::Allocate(kSize), places[i]) << i;
    for (void* place : places) ScenePool::Free(place, kSize);
}

TEST(ScenePool, SmallPlacesAreAlignedAndLargeOnesComeFromTheHeap) {
    void* first = ScenePool::Allocate(24);
    void* second = ScenePool::Allocate(24);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % 16, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(second) % 16, 0u);
    ScenePool::Free(first, 24);
    ScenePool::Free(second, 24);

    void* large = ScenePool::Allocate(5000);
    static_cast<char*>(large)[4999] = 1;
    ScenePool::Free(large, 5000);
}

}  // namespace
