#include <gtest/gtest.h>

#include "services/ServicesTestScene.h"
#include "support/HeapCounter.h"

using namespace servicestest;
using engine::testing::World;

// Heap allocations of `frames` steady frames of a started scene.
template <typename Scene>
long AllocationsOfSteadyFrames(int frames) {
    World world;
    Scene scene(world);
    scene.Start();
    world.Frames(8, kStep);
    const long before = heapcounter::allocations.load();
    world.Frames(frames, kStep);
    return heapcounter::allocations.load() - before;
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
