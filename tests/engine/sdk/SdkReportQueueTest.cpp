/*
 * Tests the queue that holds SDK reports until a later frame and then runs those that are due.
 * Most tests let QueueSubsystem deliver at the start of each World step; the last calls
 * DeliverDue() by hand to catch an exception. Between them they fix the order of delivery, the
 * clock used for delays and what happens when a report posts or throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sdk/SdkReportQueue.h"
#include "engine/testing/World.h"

using engine::sdk::SdkReportQueue;
using engine::testing::World;

namespace {

// A queue delivered at every frame start, as a stand-in does.
struct QueueSubsystem : engine::Subsystem {
    SdkReportQueue queue;
    void FrameBegin() override { queue.DeliverDue(); }
};

}  // namespace

TEST(SdkReportQueue, ReportsComeInALaterFrameInDueOrder) {
    World world;
    SdkReportQueue& queue = world.engine().GetSubsystem<QueueSubsystem>().queue;
    std::vector<std::string> order;
    // Posted first but due last. Steps of 0.125 s are exact in binary, so three of them make 0.375
    // and the fourth reaches 0.5 exactly, which already counts as due. Reports with equal delay
    // keep their posting order.
    queue.Post([&] { order.push_back("late"); }, 0.5);
    queue.Post([&] { order.push_back("first"); });
    queue.Post([&] { order.push_back("second"); });
    EXPECT_TRUE(order.empty());
    world.Step(0.125f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    world.Step(0.125f);
    world.Step(0.125f);
    EXPECT_EQ(order.size(), 2u);
    world.Step(0.125f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"}));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(SdkReportQueue, AReportMayPostMoreForALaterFrame) {
    World world;
    SdkReportQueue& queue = world.engine().GetSubsystem<QueueSubsystem>().queue;
    std::vector<int> frames;
    std::function<void()> report = [&] {
        frames.push_back(engine::Time::frameCount());
        // A report posted during delivery waits for the next frame and does not run in the same
        // pass, otherwise all three entries would show frame 1.
        if (frames.size() < 3) queue.Post(report);
    };
    queue.Post(report);
    world.Frames(5);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

// Delays run on unscaled time: a paused game does not hold an SDK's reports.
TEST(SdkReportQueue, DelaysIgnoreTheTimeScale) {
    World world;
    SdkReportQueue& queue = world.engine().GetSubsystem<QueueSubsystem>().queue;
    int delivered = 0;
    engine::Time::SetTimeScale(0);
    queue.Post([&] { ++delivered; }, 0.5);
    // 0.45 s is short of the 0.5 s delay, and the 0.1 s added below passes it.
    world.Seconds(0.45f);
    EXPECT_EQ(delivered, 0);
    world.Seconds(0.1f);
    EXPECT_EQ(delivered, 1);
}

TEST(SdkReportQueue, AThrowingReportDoesNotBlockLaterOnes) {
    World world;
    // Not attached to the engine, so the exception surfaces in the direct call below and not
    // inside World::Step.
    SdkReportQueue queue;
    int delivered = 0;
    queue.Post([] { throw std::runtime_error("report failed"); });
    world.Step();
    EXPECT_THROW(queue.DeliverDue(), std::runtime_error);
    queue.Post([&] { ++delivered; });
    world.Step();
    // A second throw here would fail the test, so the failed report must have left the queue even
    // though it did not complete.
    queue.DeliverDue();
    EXPECT_EQ(delivered, 1);
}
