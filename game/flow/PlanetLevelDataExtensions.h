#pragma once

#include "game/content/CustomerRequestLibrary.h"
#include "game/content/GiftLibrary.h"
#include "game/content/PlanetData.h"

// Whether a level's gift or customer order is still waiting for the player's answer, read
// from the game manager's player record (no record: nothing is answered yet).
namespace Orvo::Libraries::PlanetLevelDataExtensions {

// `gift` becomes the level's gift (possibly none); true when there is one and the record
// holds no claim or refusal for the level's id.
bool TryGetPendingGift(const PlanetLevelData& level, AbstractGiftBase*& gift);
// `order` becomes the level's order (possibly none); true when there is one and the record
// has neither completed nor declined it.
bool TryGetPendingOrder(const PlanetLevelData& level, CustomerRequestData*& order);

}  // namespace Orvo::Libraries::PlanetLevelDataExtensions
