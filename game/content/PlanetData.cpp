/*
 * Links a level to its planet and looks up its gift and order.
 */
#include "game/content/PlanetData.h"

#include "game/content/ContentManager.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/GiftLibrary.h"

namespace Orvo::Libraries {

void PlanetLevelData::CacheData(const std::shared_ptr<PlanetData>& planet, int index) {
    // Held weakly because the planet owns its levels; a shared pointer back would keep both alive
    // forever.
    planetData = planet;
    levelIndex = index;
}

bool PlanetLevelData::TryGetGift(AbstractGiftBase*& outGift) const {
    outGift = gift.get();
    return outGift != nullptr;
}

bool PlanetLevelData::TryGetOrder(CustomerRequestData*& order) const {
    // Cleared first, so each failing path leaves null rather than the caller's old pointer.
    order = nullptr;
    if (!hasOrder) return false;
    Game::ContentManager* content = Game::ContentManager::Instance();
    CustomerRequestLibrary* orders = content ? content->CustomerLibrary() : nullptr;
    if (orders) order = orders->FindItemById(orderId);
    return order != nullptr;
}

}  // namespace Orvo::Libraries
