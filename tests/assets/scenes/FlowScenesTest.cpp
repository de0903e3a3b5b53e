/*
 * Boots the start scene with the test powers, waits for the level select to open fully, then
 * checks every scene name the loaded content gives against the scene registry. The content is read
 * only after the boot, once the managers are up.
 */
#include <gtest/gtest.h>

#include "assets/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIView.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/PlanetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"

using engine::SceneManager;
using engine::testing::World;
using Orvo::Game::ContentManager;
using Orvo::Game::GameManager;

// The start scene boots through the game manager's start-up to the level-select screen, and
// every scene the built-in content names is registered.
TEST(FlowScenes, StartSceneBootsToLevelSelectAndEveryContentSceneExists) {
    // The content names these power kinds, so they have to be registered before the start scene
    // loads.
    contenttest::RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
    World world;
    Scenes::RegisterAll();
    int initialised = 0;
    // Subscribed before the load, so an initialisation raised during it is counted too.
    engine::Subscription counted = GameManager::OnGameInitialised.Subscribe([&] { ++initialised; });
    world.LoadScene(Scenes::kStartScene);
    // A missing manager, or a current view that is no UIView, counts as not ready yet and the wait
    // goes on.
    ASSERT_TRUE(world.FramesUntil([] {
        auto* ui = Orvo::UI::UIManager::Instance();
        auto* view = ui ? dynamic_cast<UIView*>(ui->ScreenManager()->CurrentView()) : nullptr;
        return view && view->Name() == "LevelSelectScreen" && view->HasFinishedOpening();
    }));
    // Ten further frames give a repeated initialisation the chance to show up in the count.
    world.Frames(10);
    EXPECT_EQ(initialised, 1);

    ContentManager& content = *ContentManager::Instance();
    EXPECT_TRUE(
        SceneManager::IsRegistered(content.GameSettingsLibrary()->Constants().FallbackScene()));
    // EXPECT keeps the loops going, so one run reports each unregistered scene with the id that
    // names it.
    for (const auto& planet : content.PlanetLibrary()->Content())
        for (const auto& level : planet->LevelData())
            EXPECT_TRUE(SceneManager::IsRegistered(level->SceneName())) << level->Id();
    for (const auto& order : content.CustomerLibrary()->Content())
        EXPECT_TRUE(SceneManager::IsRegistered(order->BonusLevelName())) << order->Id();
}
