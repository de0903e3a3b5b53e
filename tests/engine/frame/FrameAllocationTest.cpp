#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"
#include "support/BusyScene.h"
#include "support/HeapCounter.h"

using engine::testing::World;

namespace {

// Heap allocations over `frames` frames after a warm-up, with the finger (when `drag`) moving
// to and fro over a widget every frame.
std::size_t AllocationsOverFrames(World& world, bool drag, int frames) {
    int moves = 0;
    auto frame = [&] {
        if (drag)
            engine::InputDriver::TouchMove(
                0, busy::WidgetPoint(0) + engine::Vector2{static_cast<float>(moves++ % 30), 0});
        world.Step();
    };
    for (int i = 0; i < 120; ++i)
        frame();
    heapcount::Count start = heapcount::Now();
    for (int i = 0; i < frames; ++i)
        frame();
    return heapcount::Since(start).allocations;
}

}  // namespace

TEST(FrameAllocation, BusySceneIdleAllocatesNothing) {
    World world;
    busy::Build();
    EXPECT_EQ(AllocationsOverFrames(world, false, 60), 0u);
}

TEST(FrameAllocation, BusySceneWithAMovingFingerAllocatesNothing) {
    World world;
    busy::Build();
    engine::InputDriver::TouchDown(0, busy::WidgetPoint(0));
    world.Step();
    EXPECT_EQ(AllocationsOverFrames(world, true, 60), 0u);
    engine::InputDriver::TouchUp(0, busy::WidgetPoint(0));
    world.Step();
}

TEST(FrameAllocation, AMessagesStackTraceIsBuiltOnlyWhenAHandlerReadsIt) {
    World world;  // its handler does not read the trace
    auto logOnce = [] {
        heapcount::Count start = heapcount::Now();
        engine::Debug::Log("m");
        return heapcount::Since(start).allocations;
    };
    logOnce();  // warm-up
    std::size_t unread = logOnce();
    std::size_t read = 0;
    {
        auto reader = engine::Debug::messageReceived.Subscribe(
            [](const std::string&, const std::string&, engine::LogType) {});
        read = logOnce();
    }
    // Building the text takes an allocation per frame line at least.
    EXPECT_GT(read, unread + 8);
}
