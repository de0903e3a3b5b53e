#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/RecyclingPool.h"

using engine::RecyclingPool;

TEST(RecyclingPool, AFreedBlockIsReusedForTheSameSizeOnly) {
    RecyclingPool::Release();
    void* small = RecyclingPool::Allocate(100);
    void* large = RecyclingPool::Allocate(1000);
    RecyclingPool::Free(small);
    RecyclingPool::Free(large);
    EXPECT_EQ(RecyclingPool::Waiting(), 2u);
    void* again = RecyclingPool::Allocate(90);  // the same bucket as 100
    EXPECT_EQ(again, small);
    void* other = RecyclingPool::Allocate(3000);
    EXPECT_NE(other, large);
    RecyclingPool::Free(again);
    RecyclingPool::Free(other);
    RecyclingPool::Release();
    EXPECT_EQ(RecyclingPool::Waiting(), 0u);
}

TEST(RecyclingPool, HugeBlocksAndBlocksFreedElsewhereReachTheHeap) {
    // Blocks above the largest bucket never wait; a block freed on a thread that then ends
    // goes back to the heap with that thread's lists (the leak checker watches).
    RecyclingPool::Release();
    RecyclingPool::Free(RecyclingPool::Allocate(1 << 20));
    EXPECT_EQ(RecyclingPool::Waiting(), 0u);
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i)
        blocks.push_back(RecyclingPool::Allocate(64 * static_cast<std::size_t>(i + 1)));
    std::thread([&] {
        for (void* b : blocks)
            RecyclingPool::Free(b);
        EXPECT_EQ(RecyclingPool::Waiting(), 8u);
    }).join();
    EXPECT_EQ(RecyclingPool::Waiting(), 0u);
}
