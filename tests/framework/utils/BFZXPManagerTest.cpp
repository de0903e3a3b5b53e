/*
 * Pins down how experience points map to levels through a list of thresholds, and how the total is
 * kept in the saved record. Queries go by graph name: the group is looked up first, then the level
 * is found from the thresholds, and the minimum, span, progress and text follow from that level.
 * The shortcuts without a name or amount take the saved total instead. Most tests start from one
 * scene whose save manager is created before the experience manager, and some then swap in their
 * own threshold lists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"
#include "framework/utils/BFZXPManager.h"

using namespace engine;
using engine::testing::World;

namespace {

constexpr std::string_view kXP = XPManagerConstants::GraphNames::XP;

BFZXPManager::XPGroup Graph(std::string name, std::vector<float> thresholds) {
    BFZXPManager::XPGroup group;
    group.SetGraphName(std::move(name));
    group.XPValueList = std::move(thresholds);
    return group;
}

// The start scene: the save manager first, then the experience manager with its graphs.
BFZXPManager& MakeStartScene(World& world) {
    BFZXPManager* manager = nullptr;
    world.Build([&] {
        GameObject& save = GameObject::Create("SaveManager");
        save.AddComponent<SaveManager>();
        save.AddComponent<SaveMetaData>();
        manager = &GameObject::Create("XPManager").AddComponent<BFZXPManager>();
        // The name kXP occurs twice with different thresholds. If the later group were used, 50
        // points would already be past its last threshold, so the level checks would fail.
        manager->xpGroupList = {Graph("Other", {0, 10}),
                                Graph(std::string(kXP), {0, 100, 250, 500}),
                                Graph(std::string(kXP), {0, 1})};
    });
    return *manager;
}

}  // namespace

TEST(BFZXPManager, LevelsAlongTheThresholds) {
    World world;
    BFZXPManager& xp = MakeStartScene(world);
    struct Case {
        int experience, level, min, span;
    };
    // With thresholds 0, 100, 250 and 500, 499 points are level 3, which starts at 250 and spans
    // 250. Level 4 has no threshold after it, so it reuses the last interval, 250 to 500, for its
    // minimum and span. A negative amount counts as level 1.
    const Case cases[] = {{0, 1, 0, 100},     {99, 1, 0, 100},    {100, 2, 100, 150},
                          {499, 3, 250, 250}, {500, 4, 250, 250}, {600, 4, 250, 250},
                          {-20, 1, 0, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(xp.GetCurrentLevel(kXP, c.experience), c.level) << c.experience;
        EXPECT_EQ(xp.GetCurrentLevelMin(kXP, c.experience), c.min) << c.experience;
        EXPECT_EQ(xp.GetCurrentLevelCap(kXP, c.experience), c.span) << c.experience;
    }
    // The second component is the width of the level, not its upper threshold; level 1 and level 2
    // differ in it as 100 and 150.
    EXPECT_EQ(xp.GetLevelMinMax(kXP, 3), Vector2(250, 250));
    EXPECT_EQ(xp.GetXPValue(kXP, 1), 0);
    EXPECT_EQ(xp.GetXPValue(kXP, 2), 100);
    // A level past the end gives the last threshold, here 500, without failing.
    EXPECT_EQ(xp.GetXPValue(kXP, 9), 500);
    EXPECT_EQ(xp.GetCurrentLevel("Other", 50), 2);  // the first group of a name wins
}

TEST(BFZXPManager, ProgressAndItsText) {
    World world;
    BFZXPManager& xp = MakeStartScene(world);
    // 300 points are level 3, so the progress is (300 - 250) / 250 = 0.2. For 600 the same sum
    // would give 1.4, which is limited to 1, and the text likewise stops at 250 / 250.
    EXPECT_FLOAT_EQ(xp.GetProgressThroughCurrentLevel(kXP, 300), 0.2f);
    EXPECT_FLOAT_EQ(xp.GetProgressThroughCurrentLevel(kXP, 600), 1.0f);
    EXPECT_EQ(xp.GetCurrentProgressString(kXP, 300), "50 / 250");
    EXPECT_EQ(xp.GetCurrentProgressString(kXP, 600), "250 / 250");
    // 130 points are 30 into level 2, whose span is 150; {0} takes the progress and {1} the span.
    EXPECT_EQ(xp.GetCurrentProgressString(kXP, 130, "{0} of {1} XP"), "30 of 150 XP");

    EXPECT_TRUE(xp.DidLevelUp(kXP, 99, 100));
    EXPECT_FALSE(xp.DidLevelUp(kXP, 120, 240));
    // The test is for a different level, not a higher one: 600 is level 4 and 0 is level 1.
    EXPECT_TRUE(xp.DidLevelUp(kXP, 600, 0));  // a drop counts

    // The first level runs from 0 to 0.5, whose top truncates to 0. The span is then 0 and the
    // division gives no finite number, which callers must expect from such narrow levels.
    xp.xpGroupList = {Graph("Flat", {0, 0.5f, 5})};
    EXPECT_FALSE(std::isfinite(xp.GetProgressThroughCurrentLevel("Flat", 0)));
}

TEST(BFZXPManager, MinRoundsHalfToEvenTopTruncates) {
    World world;
    BFZXPManager& xp = MakeStartScene(world);
    // One threshold can give two whole numbers: 11.5 ends level 2 as 11 but starts level 3 as 12.
    // The span is taken after both ends are converted, so level 3 has 20 - 12 = 8.
    xp.xpGroupList = {Graph("G", {0, 10.5f, 11.5f, 20.9f, 30.7f})};
    EXPECT_EQ(xp.GetLevelMinMax("G", 1), Vector2(0, 10));  // top 10.5 -> 10
    EXPECT_EQ(xp.GetLevelMinMax("G", 2), Vector2(10, 1));  // min 10.5 -> 10, top 11.5 -> 11
    EXPECT_EQ(xp.GetLevelMinMax("G", 3), Vector2(12, 8));  // min 11.5 -> 12, top 20.9 -> 20
    EXPECT_EQ(xp.GetLevelMinMax("G", 5), Vector2(21, 9));  // last: min 20.9 -> 21, top 30
    EXPECT_EQ(xp.GetLevelMinMax("G", 7), Vector2(21, 9));  // clamped to the last level
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "level 7 is outside 1..5 of graph G"));
}

TEST(BFZXPManager, UnknownGraphsAndBadLevelsAnswerNeutralValues) {
    World world;
    BFZXPManager& xp = MakeStartScene(world);
    EXPECT_EQ(xp.GetGraph("experience"), nullptr);  // names compare exactly
    // Only the level query answers -1 for an unknown graph; the numeric queries after it give zero
    // and the text query an empty string.
    EXPECT_EQ(xp.GetCurrentLevel("Nope", 5), -1);
    EXPECT_EQ(xp.GetLevelMinMax("Nope", 1), Vector2(0, 0));
    EXPECT_EQ(xp.GetCurrentLevelMin("Nope", 5), 0);
    EXPECT_EQ(xp.GetCurrentLevelCap("Nope", 5), 0);
    EXPECT_EQ(xp.GetProgressThroughCurrentLevel("Nope", 5), 0);
    EXPECT_EQ(xp.GetCurrentProgressString("Nope", 5), "");
    // Plain log lines, not errors.
    EXPECT_EQ(world.CountLogs(LogType::Log, "Graph name Nope is invalid!"), 6);
    EXPECT_EQ(world.CountLogs(LogType::Log, "Graph name experience is invalid!"), 1);

    // This query reports an unknown graph in its own words, without the name, so the count of
    // "Graph name" lines stays at 6 + 1 = 7.
    EXPECT_EQ(xp.GetXPValue("Nope", 1), -1);
    EXPECT_EQ(world.CountLogs(LogType::Log, "GraphName is invalid!"), 1);
    EXPECT_EQ(world.CountLogs(LogType::Log, "Graph name"), 7);  // only the other text
    EXPECT_EQ(world.CountLogs(LogType::Error), 0);

    // Levels start at 1, so 0 is an error even though levels past the end are accepted.
    EXPECT_EQ(xp.GetXPValue(kXP, 0), -1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "GetXPValue level 0 of graph Experience"));
    // A known graph without thresholds differs from an unknown one: its level is 0 and not -1, and
    // asking for a threshold logs an error, not a plain line.
    xp.xpGroupList = {Graph("Empty", {})};
    EXPECT_EQ(xp.GetXPValue("Empty", 1), -1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "GetXPValue level 1 of graph Empty"));
    EXPECT_EQ(xp.GetLevelMinMax("Empty", 1), Vector2(0, 0));
    EXPECT_EQ(xp.GetCurrentLevel("Empty", 3), 0);
}

TEST(BFZXPManager, SavedTotalDrivesTheShortcuts) {
    World world;
    // The record has to be in the preferences before the scene is built, because the total is
    // expected to be there as soon as building ends. Each component's state is a JSON text inside
    // the outer JSON, hence the escaped quotes.
    PlayerPrefs::SetString("SaveData", R"({"BFZXPManager":"{\"totalExperience\":300}"})");
    BFZXPManager& xp = MakeStartScene(world);
    EXPECT_EQ(BFZXPManager::Instance(), &xp);
    EXPECT_EQ(xp.TotalExperience(), 300);
    EXPECT_EQ(xp.GetCurrentLevel(), 3);
    EXPECT_EQ(xp.GetCurrentLevelMin(), 250);
    // The shortcut gives the points within the level, 300 - 250 = 50, while TotalExperience gives
    // the whole amount.
    EXPECT_EQ(xp.CurrentExperience(), 50);
    EXPECT_EQ(xp.GetCurrentLevelCap(), 250);
    EXPECT_FLOAT_EQ(xp.GetLevelProgress(), 0.2f);
    EXPECT_EQ(xp.GetLevelProgressString(), "50 / 250");
    EXPECT_EQ(xp.GetLevelProgressString("{1}:{0}"), "250:50");
    EXPECT_EQ(xp.GetSpecificLevelMinMax(2), Vector2(100, 150));
    EXPECT_TRUE(xp.DidLevelUp(99, 100));
    EXPECT_FALSE(xp.DidLevelUp(120, 240));

    SaveManager::Instance()->Save();
    EXPECT_NE(
        PlayerPrefs::GetString("SaveData").find(R"("BFZXPManager":"{\"totalExperience\":300}")"),
        std::string::npos);
}

TEST(BFZXPManager, FirstRunRecordAndGraphDefaults) {
    World world;
    MakeStartScene(world);
    SaveManager::Instance()->Save();
    // With no earlier record the total is 0, and a component with nothing to store still gets an
    // entry holding an empty object.
    EXPECT_EQ(PlayerPrefs::GetString("SaveData"),
              R"({"BFZXPManager":"{\"totalExperience\":0}","SaveMetaData":"{}"})");

    BFZXPManager::XPGroup group;
    EXPECT_EQ(group.GraphName(), "_Graph Name_");
    EXPECT_EQ(group.LevelMax(), 10);
    EXPECT_EQ(group.XpMin(), 24);
    EXPECT_EQ(group.XpMax(), 120);
    EXPECT_TRUE(group.XPValueList.empty());
    EXPECT_GE(group.XPValueList.capacity(), 10u);
    EXPECT_EQ(group.BoxColor, Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(group.CurveValue.Evaluate(0.5f), 0.5f);
    // The setters limit their input: the top level to 1 to 9999, and both experience bounds to no
    // less than 0.
    group.SetLevelMax(0);
    EXPECT_EQ(group.LevelMax(), 1);
    group.SetLevelMax(12000);
    EXPECT_EQ(group.LevelMax(), 9999);
    group.SetXpMin(-5);
    group.SetXpMax(-1);
    EXPECT_EQ(group.XpMin(), 0);
    EXPECT_EQ(group.XpMax(), 0);
}
