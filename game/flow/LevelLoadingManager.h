#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/content/PlanetData.h"

namespace Orvo::Levels {

// Loads a level's scene through the scene-loading manager and remembers the level being
// played. A bonus level is loaded by scene name elsewhere and leaves CurrentLevelData as is.
class LevelLoadingManager : public Brightforge::Utils::SingletonComponent<LevelLoadingManager> {
public:
    // Raised by TryLoadLevel with the new current level.
    static inline engine::Event<Libraries::PlanetLevelData*> OnLevelLoaded;

    // The level last loaded through TryLoadLevel; null until the first such load.
    Libraries::PlanetLevelData* CurrentLevelData() const { return currentLevelData; }
    // (planet index of the current level's planet, position of the level in that planet);
    // (0, 0) without a current level.
    engine::Vector2Int PlanetLevelIndex() const;

    // Records the level and asks for its scene, then calls `onLevelLoaded` at once (before the
    // new scene exists). Without a level it logs an error and neither loads nor calls back.
    void TryLoadLevel(Libraries::PlanetLevelData* levelData, std::function<void()> onLevelLoaded);
    // The level whose id is `levelName`, test planets included.
    void TryLoadLevel(std::string_view levelName, std::function<void()> onLevelLoaded);

private:
    Libraries::PlanetLevelData* currentLevelData = nullptr;
};

}  // namespace Orvo::Levels
