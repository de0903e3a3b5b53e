#pragma once

#include "game/content/PlanetData.h"

namespace Orvo::Game::Saber {

// Shell of the level run state: only the fields the game flow reads. The level issue owns
// the full record.
class LevelData {
public:
    // The destroyed share of the level's targets, 0..1.
    float TotalDestroyedPercent() const { return totalDestroyedPercent; }

    float totalDestroyedPercent = 0;
    // The required destroyed share, 0..1.
    float targetPercent = 1;
    Libraries::PlanetLevelData* planetLevelData = nullptr;
};

}  // namespace Orvo::Game::Saber
