/*
 * Checks the bookkeeping of LevelData: how the destroyed shares are computed, that a target counts
 * once however often it is added or removed, how a bonus level is counted, and what one LevelData
 * takes over from another. The tests fill sliceTargets by hand before Initialise and then change
 * the run through AddTarget and RemoveTarget. A World is created first in each test, before the
 * targets are made as game objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/World.h"
#include "game/content/BasePower.h"
#include "game/slice/SliceTestObjects.h"
#include "game/slice/level/LevelData.h"

using engine::testing::World;
using Orvo::Game::DamageableSliceable;
using Orvo::Game::Saber::LevelData;
using namespace slicetest;

namespace {

// Places the targets two units apart along x, so three stand at x = 0, 2 and 4. The pointers are
// borrowed, and a count of 0 gives an empty list, which the 0/0 case relies on.
std::vector<DamageableSliceable*> Targets(int count) {
    std::vector<DamageableSliceable*> out;
    for (int i = 0; i < count; ++i)
        out.push_back(&MakeTarget({static_cast<float>(i) * 2, 0, 0}));
    return out;
}

}  // namespace

// The shares in float: (targets, cut, required) and what they give; NaN for 0/0.
TEST(LevelData, SharesAreComputedInFloat) {
    const float nan = std::nanf("");
    struct Case {
        int targets, cut;
        float required;
        float total, progress, wholePercent;
    };
    // Progress is the total share over the required share, capped at 1: 7 of 10 with 0.8 required
    // gives 0.7 / 0.8 = 0.875. With nothing required, one cut of three is already 1, while no cut
    // at all is 0/0.
    const Case cases[] = {
        {10, 3, 0.3f, 0.3f, 1, 30},    {10, 8, 0.8f, 0.8f, 1, 80}, {10, 7, 0.8f, 0.7f, 0.875f, 70},
        {8, 1, 1, 0.125f, 0.125f, 12},  // 12.5 rounds to even
        {8, 3, 1, 0.375f, 0.375f, 38},  // 37.5 rounds to even
        {3, 1, 0, 1.0f / 3, 1, 33},    {3, 0, 0, 0, nan, 0},       {0, 0, 1, nan, nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.targets) + " targets, " + std::to_string(c.cut) + " cut");
        World world;
        LevelData run;
        std::vector<DamageableSliceable*> targets = Targets(c.targets);
        for (DamageableSliceable* t : targets)
            run.sliceTargets.emplace_back(t);
        run.Initialise(false, nullptr, LevelData::LevelStates::Active, nullptr);
        run.targetPercent = c.required;
        for (int i = 0; i < c.cut; ++i)
            EXPECT_TRUE(run.RemoveTarget(*targets[static_cast<std::size_t>(i)]));
        // NaN is unequal to itself, so it needs its own test; other values must match to the last
        // bit.
        auto same = [](float actual, float expected) {
            return std::isnan(expected) ? std::isnan(actual) : actual == expected;
        };
        EXPECT_PRED2(same, run.TotalDestroyedPercent(), c.total);
        EXPECT_PRED2(same, run.TargetDestroyedPercent(), c.progress);
        EXPECT_PRED2(same, run.TrueTargetsDestroyedPercent(), c.wholePercent);
        // Progress must be exactly 1.0f when the required share is met, as with 3 of 10 against
        // 0.3f, where a result one bit below 1 would read as unfinished.
        EXPECT_EQ(run.TargetDestroyedPercent() == 1.0f, c.progress == 1.0f);
    }
}

TEST(LevelData, AddAndRemoveCountEachTargetOnce) {
    World world;
    std::vector<DamageableSliceable*> targets = Targets(3);
    // Makes the third target an enemy, so removing it raises both the kill count and the sliced
    // count.
    targets[2]->gameObject().AddComponent<Orvo::Game::EnemyBase>();
    LevelData run;
    run.sliceTargets.emplace_back(targets[0]);
    run.sliceTargets.emplace_back(targets[2]);
    run.Initialise(false, nullptr, LevelData::LevelStates::Active, nullptr);
    EXPECT_EQ(run.TotalEnemies(), 1);
    struct Step {
        const char* op;
        int target;
        bool result;
        int total, standing, enemiesKilled, sliced;
    };
    // A removal lowers the standing count but not the total: after target 1 joins there are 3 and
    // 3, and after two removals 3 and 1. Repeated operations return false and change nothing.
    const Step steps[] = {
        {"add", 0, false, 2, 2, 0, 0},   {"add", 1, true, 3, 3, 0, 0},
        {"remove", 0, true, 3, 2, 0, 1}, {"remove", 0, false, 3, 2, 0, 1},
        {"remove", 2, true, 3, 1, 1, 2}, {"remove", 2, false, 3, 1, 1, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.op) + " " + std::to_string(s.target));
        DamageableSliceable& t = *targets[static_cast<std::size_t>(s.target)];
        EXPECT_EQ(std::string(s.op) == "add" ? run.AddTarget(t) : run.RemoveTarget(t), s.result);
        EXPECT_EQ(run.TotalSliceables(), s.total);
        EXPECT_EQ(run.SliceTargets().size(), static_cast<std::size_t>(s.standing));
        EXPECT_EQ(run.EnemiesKilled(), s.enemiesKilled);
        EXPECT_EQ(run.TotalSlicedTargets(), s.sliced);
    }
}

TEST(LevelData, ABonusLevelCountsAsOneDestroyedTargetAndCountsNoCasts) {
    World world;
    LevelData run;
    run.sliceTargets.emplace_back(&MakeTarget({0, 0, 0}));
    run.Initialise(true, nullptr, LevelData::LevelStates::Active, nullptr);
    // The bonus flag overrides the Active state passed in and empties the list filled above.
    EXPECT_EQ(run.LevelState, LevelData::LevelStates::Inactive);
    EXPECT_EQ(run.TotalDestroyedPercent(), 1);
    EXPECT_EQ(run.TargetDestroyedPercent(), 1);
    EXPECT_TRUE(run.SliceTargets().empty());
    EXPECT_TRUE(Orvo::Libraries::BasePower::OnCast.Empty());
}

TEST(LevelData, TheRestoreCopiesTheCountersAndKeepsItsOwnTargets) {
    World world;
    LevelData held;
    std::vector<DamageableSliceable*> old = Targets(4);
    for (DamageableSliceable* t : old)
        held.sliceTargets.emplace_back(t);
    held.Initialise(false, nullptr, LevelData::LevelStates::Active, nullptr);
    held.targetPercent = 0.5f;
    held.RemoveTarget(*old[0]);
    held.LevelState = LevelData::LevelStates::LevelFailed;
    LevelData fresh;
    for (DamageableSliceable* t : Targets(4))
        fresh.sliceTargets.emplace_back(t);
    fresh.Initialize(held);
    EXPECT_EQ(fresh.LevelState, LevelData::LevelStates::LevelFailed);
    EXPECT_EQ(fresh.targetPercent, 0.5f);
    EXPECT_EQ(fresh.TotalSlicedTargets(), 1);
    // The sliced count of 1 came from held, but the share follows fresh's own list, where 4 of 4
    // still stand.
    EXPECT_EQ(fresh.TotalDestroyedPercent(), 0);  // every target of the new scene stands
    held.Clear();
    fresh.Clear();
    EXPECT_TRUE(Orvo::Libraries::BasePower::OnCast.Empty());
}
