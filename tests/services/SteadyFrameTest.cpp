#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "services/ServicesTestScene.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the program; the replaced pair keeps new and delete matched
// (GCC cannot see that through the replacement). The sanitizer build keeps its own.
#if !defined(__SANITIZE_ADDRESS__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

using namespace servicestest;
using engine::testing::World;

// Heap allocations of `frames` steady frames of a started scene.
template <typename Scene>
long AllocationsOfSteadyFrames(int frames) {
    World world;
    Scene scene(world);
    scene.Start();
    world.Frames(8, kStep);
    const long before = allocations.load();
    world.Frames(frames, kStep);
    return allocations.load() - before;
}

// With the ads loaded and every service started, the services add no heap allocation to a
// frame (the scene they stand on is measured without them).
TEST(ServicesSteadyFrame, AllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build counts allocations its own way";
#endif
    const long withServices = AllocationsOfSteadyFrames<ServicesScene>(240);
    const long without = AllocationsOfSteadyFrames<ProgressionScene>(240);
    EXPECT_EQ(withServices, without);
}
