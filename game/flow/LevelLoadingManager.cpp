/*
 * Turns a level record or level id into a scene load and keeps that record as the current level.
 * The id overload only looks the record up and hands it to the record overload, which passes the
 * scene name to SceneLoadingManager. Callers are notified in the same call, so they must do their
 * own waiting for the new scene's objects.
 */
#include "game/flow/LevelLoadingManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/content/ContentManager.h"
#include "game/content/PlanetLibraryExtensions.h"
#include "game/flow/SceneLoadingManager.h"

namespace Orvo::Levels {

engine::Vector2Int LevelLoadingManager::PlanetLevelIndex() const {
    if (!currentLevelData) return {0, 0};
    Libraries::PlanetData* planet = currentLevelData->Planet();
    if (!planet) return {0, 0};
    const auto& levels = planet->LevelData();
    int index = 0;
    // Finds the level by identity. The second of three levels gives 1; a level absent from its
    // planet's list gives the list's size, here 3.
    while (index < static_cast<int>(levels.size()) && levels[index].get() != currentLevelData)
        ++index;
    return {planet->PlanetIndex(), index};
}

void LevelLoadingManager::TryLoadLevel(Libraries::PlanetLevelData* levelData,
                                       std::function<void()> onLevelLoaded) {
    if (!levelData) {
        engine::Debug::LogError("LevelLoadingManager::TryLoadLevel: no level record to load");
        return;
    }
    SceneLoadingManager* scenes = SceneLoadingManager::Instance();
    if (!scenes) {
        engine::Debug::LogError(
            "LevelLoadingManager::TryLoadLevel: no SceneLoadingManager to load '" +
            levelData->SceneName() + "'");
        return;
    }
    // Set before the load and the notifications, so handlers that ask for the current level get
    // the new one.
    currentLevelData = levelData;
    scenes->LoadScene(levelData->SceneName());
    if (onLevelLoaded) onLevelLoaded();
    OnLevelLoaded.Raise(currentLevelData);
}

void LevelLoadingManager::TryLoadLevel(std::string_view levelName,
                                       std::function<void()> onLevelLoaded) {
    Game::ContentManager* content = Game::ContentManager::Instance();
    Libraries::PlanetLibrary* planets = content ? content->PlanetLibrary() : nullptr;
    Libraries::PlanetLevelData* level =
        planets ? Libraries::PlanetLibraryExtensions::GetPlanetLevelData(*planets, levelName)
                : nullptr;
    if (!level) {
        engine::Debug::LogError("LevelLoadingManager::TryLoadLevel: no level with the id '" +
                                std::string(levelName) + "'");
        return;
    }
    // The callback is held back here, so it runs after OnLevelLoaded is raised; the record
    // overload runs it before.
    TryLoadLevel(level, {});
    if (onLevelLoaded) onLevelLoaded();
}

}  // namespace Orvo::Levels
