#include <gtest/gtest.h>

#include <array>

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

namespace {

// Heap allocations of `rounds` calls of `round` after `warmUp` calls.
template <typename F>
std::size_t AllocationsAfterWarmUp(int warmUp, int rounds, F round) {
    for (int i = 0; i < warmUp; ++i)
        round();
    heapcount::Count start = heapcount::Now();
    for (int i = 0; i < rounds; ++i)
        round();
    return heapcount::Since(start).allocations;
}

template <std::size_t N>
engine::Routine Holding(int frames, int& finished) {
    std::array<unsigned char, N> bytes{};
    for (int i = 0; i < frames; ++i) {
        co_await engine::WaitForNextFrame{};
        ++bytes[static_cast<std::size_t>(i) % N];
    }
    finished += bytes[0] > 0 ? 1 : 0;
}

}  // namespace

TEST(FrameAllocation, AClickAllocatesNothing) {
    // Tapping a button of the busy scene: its fades start, its scene and code listeners run.
    World world;
    busy::Build();
    auto* button = engine::FindObjectsOfType<engine::Button>().front();
    int clicks = 0;
    button->onClick.Bind(*button, [&clicks](engine::Button&) { ++clicks; });
    engine::Subscription code = button->onClick.AddListener([&clicks] { ++clicks; });
    const engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(
        *button->gameObject().GetComponent<engine::RectTransform>());
    auto click = [&] {
        engine::InputDriver::TouchDown(0, at);
        world.Step();
        engine::InputDriver::TouchUp(0, at);
        world.Step();
    };
    EXPECT_EQ(AllocationsAfterWarmUp(60, 20, click), 0u);
    EXPECT_EQ(clicks, 160);
}

TEST(FrameAllocation, StartingRoutinesAllocatesNothing) {
    // Routines of several frame sizes, some nested, started every frame and finishing in a
    // few frames.
    World world;
    busy::Build();
    auto& owner = engine::GameObject::Create("Owner").AddComponent<busy::Spinner>();
    int finished = 0;
    auto nested = [&]() -> engine::Routine { co_await Holding<200>(2, finished); };
    int frame = 0;
    auto startAndStep = [&] {
        const int frames = 1 + frame++ % 3;
        owner.StartRoutine(Holding<8>(frames, finished));
        owner.StartRoutine(Holding<500>(frames + 1, finished));
        owner.StartRoutine(Holding<3000>(frames, finished));
        owner.StartRoutine(nested());
        world.Step();
    };
    EXPECT_EQ(AllocationsAfterWarmUp(120, 60, startAndStep), 0u);
    world.Frames(5);
    EXPECT_EQ(finished, 180 * 4);
}
