/*
 * Answers two questions about a saved saber, which library parts it uses and whether it is the one
 * equipped, by looking up the current content and game managers.
 */
#include "game/saber/SaberSaveDataExtensions.h"

#include <algorithm>

#include "game/content/ContentManager.h"
#include "game/content/PartsLibrary.h"
#include "game/flow/GameManager.h"

namespace Orvo::Game::Saber {

std::vector<Libraries::PartData*> SaberSaveDataExtensions::GetPartsData(
    const SaberSaveData* saberSaveData) {
    std::vector<Libraries::PartData*> out;
    ContentManager* content = ContentManager::Instance();
    Libraries::PartsLibrary* library = content ? content->PartsLibrary() : nullptr;
    if (!saberSaveData || !library) return out;
    const auto& ids = saberSaveData->PartIDs();
    // Walking the library instead of the ids means an id unknown to the library is silently
    // dropped and a repeated id yields one part.
    for (Libraries::PartData* part : library->PartData())
        if (std::find(ids.begin(), ids.end(), part->Id()) != ids.end()) out.push_back(part);
    return out;
}

bool SaberSaveDataExtensions::IsEquipped(const SaberSaveData* saberSaveData) {
    GameManager* game = GameManager::Instance();
    Data::UserData* record = game ? game->UserData() : nullptr;
    if (!saberSaveData || !record) return false;
    auto equipped = record->EquippedSaber();
    // Compared by GUID, so two separate copies of one record still match.
    return equipped && equipped->Guid() == saberSaveData->Guid();
}

}  // namespace Orvo::Game::Saber
