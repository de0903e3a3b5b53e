#pragma once

// Boots the game's start scene to the level select and plays a level up to "GO!".

#include <gtest/gtest.h>

#include "assets/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"
#include "game/content/ContentTestSupport.h"
#include "game/flow/GameManager.h"
#include "game/slice/level/SliceGameController.h"

namespace levelboot {

// Registers the built-in scenes and boots until the player record is loaded and the level
// select is up. The power kinds the content names must be registered before.
inline void Boot(engine::testing::World& world) {
    Scenes::RegisterAll();
    world.LoadScene(Scenes::kStartScene);
    ASSERT_TRUE(world.FramesUntil([] {
        auto* game = Orvo::Game::GameManager::Instance();
        return game && game->UserData() && game->UserData()->IsDataLoaded();
    }));
    world.Frames(30);
}

// Boot with test powers that cast nothing for every kind of the content.
inline void BootWithTestPowers(engine::testing::World& world) {
    contenttest::RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
    Boot(world);
}

// Loads the current level and plays it until "GO!"; its controller, or null.
inline Orvo::Game::Saber::SliceGameController* PlayToGo(engine::testing::World& world) {
    using Orvo::Game::Saber::SliceGameController;
    bool go = false;
    engine::Subscription start = SliceGameController::OnGameStart.Subscribe([&] { go = true; });
    Orvo::Game::GameManager::Instance()->LoadCurrentLevel();
    EXPECT_TRUE(world.FramesUntil([&] { return go; }, 2000));
    return dynamic_cast<SliceGameController*>(Orvo::Game::GameManager::Instance()->Controller());
}

}  // namespace levelboot
