#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelBoot.h"
#include "assets/scenes/LevelScene.h"
#include "assets/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/rig/DollyCart.h"
#include "engine/testing/World.h"
#include "framework/save/SaveManager.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/content/PlanetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/level/LevelCompleteTrigger.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/rails/DollyController.h"

using engine::testing::World;
using Orvo::Game::GameManager;
using Orvo::Game::Saber::SliceGameController;

// Every level scene of the built-in content holds one level controller with its player, cart
// and targets beside a rail of corners, and the level-complete trigger at the rail's end.
TEST(LevelScenes, EveryContentLevelIsARailWithTargetsAndAnEnd) {
    World world;
    levelboot::BootWithTestPowers(world);
    std::vector<std::string> scenes;
    for (const auto& planet : Orvo::Game::ContentManager::Instance()->PlanetLibrary()->Content())
        for (const auto& level : planet->LevelData())
            scenes.push_back(level->SceneName());
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        world.LoadScene(scene);
        world.Step();
        auto controllers = engine::FindObjectsOfType<SliceGameController>();
        ASSERT_EQ(controllers.size(), 1u);
        SliceGameController& level = *controllers[0];
        ASSERT_NE(level.Player(), nullptr);
        ASSERT_NE(level.DollyController(), nullptr);
        ASSERT_NE(level.Saber(), nullptr);
        const engine::DollyCart* cart = level.DollyController()->Cart();
        ASSERT_NE(cart, nullptr);
        EXPECT_EQ(cart->gameObject().name, "DollyCart");
        EXPECT_GE(cart->path->waypoints().size(), 5u);  // at least three corners
        const auto& targets = level.LevelData()->sliceTargets;
        EXPECT_GE(targets.size(), 6u);
        for (const auto& target : targets) {
            ASSERT_TRUE(target);
            // Within a saber's reach of the rail.
            const engine::Vector3 at = target->transform().position();
            const float along = cart->path->FindClosestPoint(at, 0, -1, 10);
            const engine::Vector3 rail = cart->path->EvaluatePosition(along);
            EXPECT_LT((engine::Vector3{at.x, 0, at.z} - rail).Magnitude(), 1.5f);
        }
        ASSERT_NE(Orvo::Game::Saber::LevelCompleteTrigger::Instance(), nullptr);
    }
    EXPECT_EQ(Scenes::CheckContentScenes(), 0);
}

TEST(LevelScenes, AnUnregisteredContentSceneIsAnErrorNamingBothEnds) {
    World world;
    levelboot::BootWithTestPowers(world);
    auto& level =
        *Orvo::Game::ContentManager::Instance()->PlanetLibrary()->Content()[0]->levelData[0];
    level.levelScene = "Level_Nowhere";
    EXPECT_EQ(Scenes::CheckContentScenes(), 1);
    world.Step();
    // The structured logger echoes each message once more.
    const std::string message = "level '" + level.Id() + "' names the scene 'Level_Nowhere'";
    int logged = 0;
    while (world.ExpectLog(engine::LogType::Error, message))
        ++logged;
    EXPECT_GE(logged, 1);
}

// The road of a level without a finger: the cart rides the rail from "GO!" to the
// level-complete trigger, nothing was cut, the level fails and the result is saved.
TEST(LevelScenes, ALevelRiddenWithoutCuttingFailsAtItsEnd) {
    World world;
    levelboot::BootWithTestPowers(world);
    std::vector<std::string> seen;
    engine::Subscription start =
        SliceGameController::OnGameStart.Subscribe([&] { seen.push_back("GO!"); });
    engine::Subscription end = SliceGameController::OnLevelEnd.Subscribe(
        [&](const Orvo::Game::Saber::LevelData& run, bool beaten, bool) {
            seen.push_back(std::string(beaten ? "won" : "failed") + " at " +
                           std::to_string(run.NumDestroyedSliceables()));
        });
    engine::Subscription saved =
        SaveManager::OnSave.Subscribe([&](const std::string&) { seen.push_back("saved"); });
    GameManager::Instance()->LoadCurrentLevel();
    ASSERT_TRUE(world.FramesUntil([&] { return seen.size() >= 3; }, 4000, 0.05f));
    EXPECT_EQ(seen, (std::vector<std::string>{"GO!", "failed at 0", "saved"}));
    auto* level = dynamic_cast<SliceGameController*>(GameManager::Instance()->Controller());
    ASSERT_NE(level, nullptr);
    std::printf("POS %f of %f\n", level->DollyController()->Position(),
                level->DollyController()->Path()->PathLength());
    // The level end's trigger, 4 units wide, meets the cart up to 3.2 units before the end of
    // a diagonal last leg.
    EXPECT_TRUE(level->DollyController()->IsComplete() ||
                level->DollyController()->Position() >
                    level->DollyController()->Path()->PathLength() - 4);
    EXPECT_EQ(level->LevelData()->LevelState,
              Orvo::Game::Saber::LevelData::LevelStates::LevelFailed);
}
