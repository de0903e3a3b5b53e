#pragma once

#include <vector>

#include "game/content/PartData.h"
#include "game/content/SaberSaveData.h"

namespace Orvo::Game::Saber {

struct SaberSaveDataExtensions {
    // The parts of the parts library (NOTINCLUDED ones left out) whose ids the record lists,
    // in the library's order, each once; empty without a record or a parts library.
    static std::vector<Libraries::PartData*> GetPartsData(const SaberSaveData* saberSaveData);
    // Whether the record and the player's equipped record both exist and have the same GUID.
    static bool IsEquipped(const SaberSaveData* saberSaveData);
};

}  // namespace Orvo::Game::Saber
