#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/flow/LevelData.h"
#include "game/saber/GameController.h"

namespace Orvo::Game::Saber {

// Shell of the level controller: the static events the game flow listens to and the two
// entry points it calls; it registers with the game manager like every mode controller.
// The level issue owns the controller itself.
class SliceGameController : public GameController {
public:
    void AssignCallbacks() override {}
    void UnassignCallbacks() override {}

    static inline engine::Event<bool> OnGameInitialised;  // bonusGame
    static inline engine::Event<> OnLevelRetry;
    static inline engine::Event<bool> OnLevelQuit;  // didFail
    // (destructionData, wasBeaten, bonusGame)
    static inline engine::Event<const Game::Saber::LevelData&, bool, bool> OnLevelEnd;
    static inline engine::Event<> OnLevelSkipped;

    // Fresh start of the level.
    virtual void Initialise() {}
    // Resumes a run state held across the workshop detour.
    virtual void Initialise(std::shared_ptr<Game::Saber::LevelData> failedLevelData) {
        levelData = std::move(failedLevelData);
    }

    const std::shared_ptr<Game::Saber::LevelData>& LevelData() const { return levelData; }

protected:
    std::shared_ptr<Game::Saber::LevelData> levelData = std::make_shared<Game::Saber::LevelData>();
};

}  // namespace Orvo::Game::Saber
