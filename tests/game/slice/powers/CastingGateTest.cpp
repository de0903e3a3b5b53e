/*
 * Puts the power scene, the menus and a level controller in one world and checks that the level
 * closes casting until its start event and has it open when listeners hear that event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PowersTestScene.h"
#include "game/menus/MenusTestScene.h"
#include "game/slice/level/SliceGameController.h"

using namespace powerstest;
using engine::testing::World;
using Orvo::Game::Saber::SliceGameController;

TEST(PowerManager, TheLevelOpensCastingAtGo) {
    World world;
    PowersScene s(world);
    menustest::MenusScene ui(world);
    s.manager->AllowCasting = true;  // left open by an earlier level
    s.manager->SetEquippedPower(s.toss.get());
    SliceGameController* level = nullptr;
    world.Build(
        [&] { level = &engine::GameObject::Create("Level").AddComponent<SliceGameController>(); });
    std::vector<bool> atGo;
    // Reads the flag inside the event: a gate opened only afterwards would record false, and a
    // second raise would add an entry.
    auto go = SliceGameController::OnGameStart.Subscribe(
        [&] { atGo.push_back(s.manager->AllowCasting); });
    level->Initialise();
    world.Step();  // the late initialisation: "READY?"
    EXPECT_FALSE(s.manager->AllowCasting);
    s.manager->CastPower();
    EXPECT_EQ(s.toss->Charges(), 2);
    ASSERT_TRUE(world.FramesUntil([&] { return !atGo.empty(); }));
    EXPECT_EQ(atGo, (std::vector<bool>{true}));
    s.manager->CastPower();
    EXPECT_EQ(s.toss->Charges(), 1);
    EXPECT_TRUE(s.manager->IsChanneling());
}
