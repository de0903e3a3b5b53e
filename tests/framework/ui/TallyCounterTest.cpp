#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/TallyCounter.h"

using namespace engine;
using engine::testing::World;

namespace {

// A counter on its own rect with a label child; every OnValueUpdated value is recorded.
struct CounterScene {
    explicit CounterScene(World& w) : world(w) {
        GameObject& go = GameObject::CreateWith<RectTransform>("Counter");
        counter = &go.AddComponent<TallyCounter>();
        label =
            &GameObject::CreateWith<RectTransform>("Label", &go.transform()).AddComponent<Text>();
        counter->tallyLabel = label;
        counter->OnValueUpdated.Bind([this](float v) {
            heard.push_back(v);
            heardAt.push_back(Time::time());
        });
    }

    // Runs a second of frames (every count here is over by then) and returns the value shown.
    float Settle(float dt = World::kFrame) {
        world.Seconds(1, dt);
        return counter->CurrentValue();
    }

    Transform& rect() const { return counter->transform(); }

    World& world;
    TallyCounter* counter = nullptr;
    Text* label = nullptr;
    std::vector<float> heard;
    std::vector<float> heardAt;
};

}  // namespace

TEST(TallyCounter, SmallCountMovesOneUnitPerWait) {
    for (float dt : {1.0f / 60.0f, 1.0f / 120.0f}) {
        World world;
        CounterScene scene(world);
        world.Step(dt);
        const float start = Time::time();
        scene.counter->AddAmountToTally(10);
        EXPECT_EQ(scene.heard, std::vector<float>{1});  // the first step comes at once
        ASSERT_EQ(scene.Settle(dt), 10);
        EXPECT_EQ(scene.heard, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
        for (std::size_t i = 1; i + 1 < scene.heardAt.size(); ++i)
            EXPECT_NEAR(scene.heardAt[i] - scene.heardAt[i - 1], 0.05f, dt + 1e-4f) << dt;
        EXPECT_NEAR(scene.heardAt.back() - start, 0.5f, 2 * dt) << dt;
        EXPECT_EQ(scene.label->text(), "10");
    }
}

TEST(TallyCounter, LargeCountMovesSeveralUnitsPerFrameAndEndsExactly) {
    World world;
    CounterScene scene(world);
    world.Step();
    scene.counter->AddAmountToTally(1000);
    ASSERT_EQ(scene.Settle(), 1000);
    // 1/60 s of 0.5 s of 1000 units: 33 a frame, then the target set exactly.
    EXPECT_GE(scene.heard.size(), 30u);
    EXPECT_LE(scene.heard.size(), 33u);
    EXPECT_FLOAT_EQ(scene.heard[1] - scene.heard[0], 33);
    EXPECT_EQ(scene.heard.back(), 1000);
    EXPECT_EQ(scene.label->text(), "1000");
}

TEST(TallyCounter, AnimatedSetTallyWithNoWholeRiseCountsDown) {
    World world;
    CounterScene scene(world);
    scene.counter->SetTally(3, false);
    scene.heard.clear();

    scene.counter->SetTally(3, true);  // equal: ends at once
    EXPECT_EQ(scene.heard, std::vector<float>{3});
    EXPECT_EQ(scene.label->text(), "3");

    scene.counter->SetTally(3.5f, true);  // truncated rise of 0: the count-down, ending at 3.5
    EXPECT_EQ(scene.heard, (std::vector<float>{3, 3.5f}));
    EXPECT_EQ(scene.label->text(), "3.5");

    // A count that ended within its first step does not block the next one.
    scene.counter->AddAmountToTally(2);
    ASSERT_EQ(scene.Settle(), 5.5f);
    EXPECT_EQ(scene.heard, (std::vector<float>{3, 3.5f, 4.5f, 5.5f, 5.5f}));

    scene.counter->SetTally(1, true);  // animated count-down; the last step passes 1
    ASSERT_EQ(scene.Settle(), 1);
    EXPECT_EQ(std::vector<float>(scene.heard.begin() + 5, scene.heard.end()),
              (std::vector<float>{4.5f, 3.5f, 2.5f, 1.5f, 0.5f, 1}));
}

TEST(TallyCounter, Deductions) {
    World world;
    CounterScene scene(world);
    scene.counter->DeductTally(5);  // target 0: nothing
    world.Frames(5);
    EXPECT_TRUE(scene.heard.empty());
    EXPECT_EQ(scene.label->text(), "");

    scene.counter->SetTally(20, false);
    scene.counter->DeductTallyWithoutAnimation(50);
    EXPECT_EQ(scene.counter->CurrentValue(), 0);
    EXPECT_EQ(scene.label->text(), "0");
    EXPECT_EQ(scene.heard.back(), 0);
    scene.counter->AddAmountToTally(40);  // the target went to -30: this heads for 10
    ASSERT_EQ(scene.Settle(), 10);

    scene.counter->DeductTally(4);
    ASSERT_EQ(scene.Settle(), 6);
    EXPECT_EQ(std::vector<float>(scene.heard.end() - 5, scene.heard.end()),
              (std::vector<float>{9, 8, 7, 6, 6}));
}

TEST(TallyCounter, InstantChangesDuringACount) {
    World world;
    CounterScene scene(world);
    scene.counter->AddAmountToTally(10);  // shows 1, heading for 10
    scene.counter->AddWithoutAnimation(5);
    EXPECT_EQ(scene.heard.back(), 15);  // the target
    EXPECT_EQ(scene.label->text(), "6");
    scene.counter->AddToTally(5);
    EXPECT_EQ(scene.heard.back(), 11);  // the shown value
    EXPECT_EQ(scene.label->text(), "11");
    ASSERT_EQ(scene.Settle(), 20);  // the count went on to the moved target

    scene.counter->AddAmountToTally(10);
    world.Step();
    scene.counter->SetTally(7, false);  // no stop: the count ends at its next step
    EXPECT_EQ(scene.heard.back(), 7);
    world.Seconds(0.1f);
    EXPECT_EQ(scene.counter->CurrentValue(), 7);
    EXPECT_EQ(scene.heard.back(), 7);
    EXPECT_EQ(scene.label->text(), "7");
}

TEST(TallyCounter, FormatAndPunch) {
    World world;
    CounterScene scene(world);
    scene.counter->textFormat = "x{0}";
    scene.counter->AddToTally(5);
    EXPECT_EQ(scene.label->text(), "x5");
    world.Frames(2);
    EXPECT_NE(scene.rect().localScale().x, 1.0f);
    EXPECT_EQ(tween::ActiveCount(), 1);

    scene.counter->AddToTally(1);  // the running punch is killed, the scale reset, a new one
    EXPECT_EQ(scene.rect().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(tween::ActiveCount(), 1);
    world.Seconds(0.1f);
    EXPECT_EQ(tween::ActiveCount(), 0);
    EXPECT_NEAR(scene.rect().localScale().x, 1.0f, 1e-5f);

    scene.counter->SetTally(9, false);  // no punch
    EXPECT_EQ(tween::ActiveCount(), 0);
    EXPECT_EQ(scene.label->text(), "x9");
}

TEST(TallyCounter, DisableStopsTheCountAndTimeScaleHoldsIt) {
    World world;
    CounterScene scene(world);
    scene.counter->AddAmountToTally(10);
    world.Seconds(0.12f);
    Time::SetTimeScale(0);
    const float held = scene.counter->CurrentValue();
    world.Seconds(1);
    EXPECT_EQ(scene.counter->CurrentValue(), held);
    Time::SetTimeScale(1);

    world.Seconds(0.06f);
    scene.counter->SetEnabled(false);
    const float stopped = scene.counter->CurrentValue();
    EXPECT_LT(stopped, 10);
    scene.counter->SetEnabled(true);
    world.Seconds(1);
    EXPECT_EQ(scene.counter->CurrentValue(), stopped);  // nothing restarts it

    scene.counter->AddAmountToTally(0);  // the next animated call goes on to the kept target
    ASSERT_EQ(scene.Settle(), 10);
}

TEST(TallyCounter, CountStartedByTheFinalValueIsTheRunningOne) {
    World world;
    CounterScene scene(world);
    bool restarted = false;
    int tens = 0;  // the last step shows 10, then the end of the count
    Subscription again = scene.counter->OnValueUpdated.AddListener([&](float v) {
        if (v == 10 && ++tens == 2) {
            restarted = true;
            scene.counter->SetTally(20, true);
        }
    });
    scene.counter->AddAmountToTally(10);
    ASSERT_TRUE(world.FramesUntil([&] { return restarted; }, 120));
    world.Seconds(0.12f);
    scene.counter->SetEnabled(false);  // stops the count the handle holds
    const float stopped = scene.counter->CurrentValue();
    EXPECT_GT(stopped, 10);
    EXPECT_LT(stopped, 20);
    world.Seconds(1);
    EXPECT_EQ(scene.counter->CurrentValue(), stopped);
}

TEST(TallyCounter, AnimationTimeSetsThePaceAndThePunchItsSizeAndLength) {
    World world;
    CounterScene scene(world);
    scene.counter->counterAnimationTime = 1;
    world.Step();
    const float start = Time::time();
    scene.counter->AddAmountToTally(10);
    ASSERT_TRUE(world.FramesUntil([&] { return scene.heard.size() == 11; }, 200));
    EXPECT_NEAR(scene.heardAt[1] - scene.heardAt[0], 0.1f, World::kFrame + 1e-4f);
    EXPECT_NEAR(scene.heardAt.back() - start, 1.0f, 2 * World::kFrame);

    world.Seconds(0.2f);
    scene.counter->AddToTally(1);
    float widest = 0;
    for (int i = 0; i < 7; ++i) {  // 0.07 s
        world.Step(0.01f);
        widest = std::max(widest, std::abs(scene.rect().localScale().x - 1));
    }
    EXPECT_EQ(tween::ActiveCount(), 1);
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, 0.1f + 1e-4f);
    world.Frames(2, 0.01f);  // past 0.08 s
    EXPECT_EQ(tween::ActiveCount(), 0);
}
