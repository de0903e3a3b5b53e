/*
 * Combines a level's own gift or order with the answers stored in the player record to tell
 * whether one is still open.
 */
#include "game/flow/PlanetLevelDataExtensions.h"

#include "game/flow/GameManager.h"

namespace Orvo::Libraries::PlanetLevelDataExtensions {

namespace {

Data::UserData* Record() {
    Game::GameManager* game = Game::GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

}  // namespace

bool TryGetPendingGift(const PlanetLevelData& level, AbstractGiftBase*& gift) {
    if (!level.TryGetGift(gift)) return false;
    Data::UserData* record = Record();
    // Gift answers are stored under the level's id, order answers under the order's own id.
    return !(record && record->HasGiftData(level.Id()));
}

bool TryGetPendingOrder(const PlanetLevelData& level, CustomerRequestData*& order) {
    if (!level.TryGetOrder(order)) return false;
    Data::UserData* record = Record();
    return !(record && record->HasOrderData(order->Id()));
}

}  // namespace Orvo::Libraries::PlanetLevelDataExtensions
