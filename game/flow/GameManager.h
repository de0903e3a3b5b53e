#pragma once

#include "engine/core/Object.h"
#include "framework/controllers/Controller.h"
#include "framework/controllers/IControlManager.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/content/ContentManager.h"
#include "game/progression/UserData.h"

namespace Orvo::Game {

// The flow facade every other subsystem asks for the player record, the level progress and
// the other managers. It sits on the persistent manager object that also carries the player
// record. This part holds the record access and the level and planet queries; the queries
// answer false, -1 or null while the content manager or the record is missing.
class GameManager : public Brightforge::Utils::SingletonComponent<GameManager>,
                    public IControlManager {
public:
    // Takes the player record from this object when the scene left it empty.
    void Start() override;

    Game::ContentManager* ContentManager() const { return Game::ContentManager::Instance(); }
    Libraries::GameSettingsLibrary* GameSettings() const;
    Libraries::PlanetLibrary* PlanetLibrary() const;

    // The record set in the scene, else the one on this object (looked up on first use).
    Data::UserData* UserData();
    // The number of completed levels: the overall index of the current level.
    int LevelProgress();
    // The level at the overall index LevelProgress; null past the last level.
    Libraries::PlanetLevelData* CurrentLevel();

    bool IsLevelComplete(int index);
    bool IsLevelCurrent(int index);
    int GetCurrentPlanetIndex();
    bool IsPlanetCurrent(const Libraries::PlanetData* planetData);
    bool IsPlanetComplete(const Libraries::PlanetData* planetData);

    // Reports a part unlock (to analytics, once that service exists).
    void OnPartUnlocked(const Libraries::PartData& partData);

    // The active mode controller (the workshop's or the level's), empty at start.
    Game::Controller* Controller() const override { return controller.Get(); }
    void SetController(Game::Controller* value) override { controller = value; }

    engine::Ref<Data::UserData> userData;

private:
    engine::Ref<Game::Controller> controller;
};

}  // namespace Orvo::Game
