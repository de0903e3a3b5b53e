/*
 * Checks the time manager on its own: the scale it sets and announces, its nested pauses, its list
 * of sources and its reaction to a level end. Its events are static, so a test can subscribe
 * before a manager exists. The sources register themselves when enabled, and the tests read the
 * outcome straight after each call without stepping frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TimeTestScene.h"
#include "engine/core/Time.h"
#include "game/slice/level/SliceGameController.h"

using namespace timetest;
using engine::Time;
using engine::testing::World;

TEST(TimeManager, StartsAtTheNormalScaleAndAnnouncesEveryChange) {
    World world;
    // A scale other than 1 shows that the manager resets it on start. Subscribing before the build
    // catches that first announcement.
    Time::SetTimeScale(0.3f);
    std::vector<float> announced;
    auto sub = TimeManager::OnSetTimeScale.Subscribe([&](float t) { announced.push_back(t); });
    TimeManager& time = BuildTimeManager(world);
    EXPECT_EQ(Time::timeScale(), 1);
    time.SetTimeScale(0.5f);
    // Setting an unchanged value is announced again, hence the two entries of 0.5.
    time.SetTimeScale(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(announced, (std::vector<float>{1, 0.5f, 0.5f}));
}

TEST(TimeManager, PausesAreCounted) {
    World world;
    TimeManager& time = BuildTimeManager(world);
    time.SetTimeScale(0.4f);
    int pauses = 0, resumes = 0;
    auto p = TimeManager::OnPause.Subscribe([&] { ++pauses; });
    auto r = TimeManager::OnResume.Subscribe([&] { ++resumes; });
    struct Row {
        void (TimeManager::*call)();
        bool paused;
        float scale;
        int pauses, resumes;
    };
    // Two pauses need two resumes before 0.4 returns, and the events fire only on the outermost
    // pair. The surplus resume is ignored and leaves no debt: the next single Pause stops time
    // again.
    const Row table[] = {
        {&TimeManager::Pause, true, 0, 1, 0},      {&TimeManager::Pause, true, 0, 1, 0},
        {&TimeManager::Resume, true, 0, 1, 0},     {&TimeManager::Resume, false, 0.4f, 1, 1},
        {&TimeManager::Resume, false, 0.4f, 1, 1}, {&TimeManager::Pause, true, 0, 2, 1},
        {&TimeManager::Resume, false, 0.4f, 2, 2},
    };
    int step = 0;
    for (const Row& row : table) {
        (time.*row.call)();
        EXPECT_EQ(time.Paused(), row.paused) << "step " << step;
        EXPECT_EQ(Time::timeScale(), row.scale) << "step " << step;
        EXPECT_EQ(pauses, row.pauses) << "step " << step;
        EXPECT_EQ(resumes, row.resumes) << "step " << step;
        ++step;
    }
}

TEST(TimeManager, ListsEachSourceOnceWhileItIsEnabled) {
    World world;
    TimeManager& time = BuildTimeManager(world);
    TimeTrigger& a = BuildSource(world, {}, "A");
    TimeTrigger& b = BuildSource(world, {}, "B");
    // A is already listed from being enabled, so this explicit add must not create a second entry.
    time.AddTrigger(a);
    ASSERT_EQ(time.TimeTriggers().size(), 2u);
    EXPECT_EQ(time.TimeTriggers()[0].Get(), &a);
    a.SetEnabled(false);
    ASSERT_EQ(time.TimeTriggers().size(), 1u);
    EXPECT_EQ(time.TimeTriggers()[0].Get(), &b);
    // Enabling again appends, so A now comes after B.
    a.SetEnabled(true);
    EXPECT_EQ(time.TimeTriggers()[1].Get(), &a);
}

TEST(TimeManager, ALevelEndClearsTheSourcesAndTheScaleButNotThePause) {
    World world;
    TimeManager& time = BuildTimeManager(world);
    BuildSource(world, {});
    time.SetTimeScale(0.3f);
    Orvo::Game::Saber::LevelData data;
    Orvo::Game::Saber::SliceGameController::OnLevelEnd.Raise(data, true, false);
    EXPECT_TRUE(time.TimeTriggers().empty());
    EXPECT_EQ(Time::timeScale(), 1);

    BuildSource(world, {}, "Again");
    time.Pause();
    Orvo::Game::Saber::SliceGameController::OnLevelEnd.Raise(data, false, false);
    EXPECT_TRUE(time.TimeTriggers().empty());
    EXPECT_TRUE(time.Paused());
    // A disabled manager does not answer the level end, so 0.5 stays instead of being reset to 1.
    time.SetEnabled(false);
    time.SetTimeScale(0.5f);
    Orvo::Game::Saber::SliceGameController::OnLevelEnd.Raise(data, false, false);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}
