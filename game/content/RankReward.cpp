/*
 * Looks up the currency reward's icon through the content manager on each call, giving an empty
 * string while the manager or its ranks library is absent.
 */
#include "game/content/RankReward.h"

#include "game/content/ContentManager.h"

namespace Orvo::Game {

std::string CurrencyRankReward::Icon() const {
    ContentManager* content = ContentManager::Instance();
    const Libraries::RanksLibrary* ranks = content ? content->RanksLibrary() : nullptr;
    return ranks ? ranks->Constants().currencyRewardIcon : std::string();
}

}  // namespace Orvo::Game
