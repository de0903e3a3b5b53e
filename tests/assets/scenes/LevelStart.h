#pragma once

#include "engine/core/Event.h"
#include "engine/testing/World.h"
#include "game/flow/GameManager.h"
#include "game/slice/level/SliceGameController.h"

namespace scenetest {

// Loads the player's current level and runs until "GO!"; its controller, or null when the
// level did not start.
inline Orvo::Game::Saber::SliceGameController* StartCurrentLevel(engine::testing::World& world) {
    using Orvo::Game::GameManager;
    using Orvo::Game::Saber::SliceGameController;
    bool go = false;
    engine::Subscription start = SliceGameController::OnGameStart.Subscribe([&] { go = true; });
    GameManager::Instance()->LoadCurrentLevel();
    if (!world.FramesUntil([&] { return go; }, 2000)) return nullptr;
    return dynamic_cast<SliceGameController*>(GameManager::Instance()->Controller());
}

}  // namespace scenetest
