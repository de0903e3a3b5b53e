/*
 * Checks how the time scale and the frame length decide how many fixed steps run and what delta
 * time they see. Frame lengths are passed in by hand, so the step counts can be exact. A recorder
 * is stepped once to get it started before its records are cleared and measuring begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

struct FixedRecorder : Behaviour {
    std::vector<float> deltas;
    float height = 0;
    void FixedUpdate() override {
        deltas.push_back(Time::deltaTime());
        height += 1.0f * Time::deltaTime();  // one unit a second of game time
    }
};

}  // namespace

TEST(Time, FixedUpdateSeesTheFixedStepAtEveryTimeScale) {
    for (float scale : {0.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        World world;
        auto& recorder = GameObject::Create("R").AddComponent<FixedRecorder>();
        world.Step(0.02f);  // started
        recorder.deltas.clear();
        recorder.height = 0;
        Time::SetTimeScale(scale);
        // At scale 0.5 this is 50 * 0.02 * 0.5 = 0.5 s of game time, so the summed height must
        // come out near 0.5.
        world.Frames(50, 0.02f);  // one second of real time
        ASSERT_FALSE(recorder.deltas.empty());
        for (float dt : recorder.deltas)
            EXPECT_FLOAT_EQ(dt, Time::fixedDeltaTime());
        // Motion follows game time: `scale` units in a second of real time.
        EXPECT_NEAR(recorder.height, scale, 0.021f);
    }
}

TEST(Time, TheTimeScaleIsClampedToAFiniteRange) {
    World world;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float set, read;
    } cases[] = {{1.5f, 1.5f}, {inf, 100}, {1e9f, 100}, {-2, 0}, {-inf, 0}, {NAN, 0}, {0, 0}};
    for (auto& c : cases) {
        Time::SetTimeScale(c.set);
        EXPECT_EQ(Time::timeScale(), c.read) << c.set;
    }
}

TEST(Time, AFrameRunsAtMostEightFixedSteps) {
    World world;
    auto& recorder = GameObject::Create("R").AddComponent<FixedRecorder>();
    world.Step(0.02f);
    recorder.deltas.clear();
    Time::SetTimeScale(std::numeric_limits<float>::infinity());
    // The scale is clamped to 100, so this frame is worth 2 s of game time.
    world.Step(0.02f);
    EXPECT_EQ(recorder.deltas.size(), 8u);
    Time::SetTimeScale(1);
    // The records are not cleared here, so the sizes are running totals: 8, then 8 + 8 = 16, then
    // 17.
    world.Step(10.0f);  // a long hitch
    EXPECT_EQ(recorder.deltas.size(), 16u);
    world.Step(0.02f);  // the backlog was dropped
    EXPECT_EQ(recorder.deltas.size(), 17u);
}
