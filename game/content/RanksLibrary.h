#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "framework/content/ContentLibrary.h"
#include "game/content/CurrencyAssets.h"
#include "game/content/RankReward.h"

namespace Orvo::Libraries {

class PowerLibrary;

enum class RankColour : int { GOLD = 0, SILVER = 1, BRONZE = 2 };

inline constexpr std::array<std::string_view, 3> kRankColourNames = {"GOLD", "SILVER", "BRONZE"};

class RankData : public Brightforge::Data::ContentItem {
public:
    // The content manager's ranks colour of the rank's class: gold, silver, else bronze.
    engine::Color SpriteColour() const;
    void Initialize(int index) { rankIndex = index; }

    std::string title;
    RankColour rankColour = RankColour::GOLD;
    std::string rankIcon;
    // The level progress from which the rank holds.
    int reachedAtLevel = 0;
    std::shared_ptr<RankRewardBase> reward;
    // The rank's position in the library list, set when the library is loaded.
    int rankIndex = -1;
};

class RanksConstants {
public:
    engine::Color Gold() const { return gold; }
    engine::Color Silver() const { return silver; }
    engine::Color Bronze() const { return bronze; }
    const std::string& CurrencyRewardIcon() const { return currencyRewardIcon; }

    engine::Color gold = engine::Color::white();
    engine::Color silver = engine::Color::white();
    engine::Color bronze = engine::Color::white();
    std::string currencyRewardIcon;
};

// The ranks in rising order of `reachedAtLevel`: the next rank is the next entry. The
// queries take the player's level progress and are computed anew on every call. A current
// rank (the first rank reached at progress 0) is expected; without one they answer the
// empty values.
class RanksLibrary : public Brightforge::Data::ContentLibrary<RankData, RanksConstants> {
public:
    static constexpr std::string_view TypeName = "RanksLibrary";
    static std::shared_ptr<RanksLibrary> FromJson(const engine::JsonReader& root);

    // Sets every rank's index to its list position; runs when the library is loaded.
    void OnEnable();

    // The rank with the highest `reachedAtLevel` not above the progress (the earlier one of
    // equal ranks); null when none is reached.
    RankData* CurrentRank(int levelProgress) const;
    // The current rank's id; the last rank's when none is reached or its id is empty.
    std::string CurrentRankID(int levelProgress) const;
    std::string RankTitle(int levelProgress) const;
    engine::Color CurrentRankColour(int levelProgress) const;
    std::string CurrentRankSprite(int levelProgress) const;
    RankRewardBase* RankReward(int levelProgress) const;
    // The entry just below the current rank; null when there is none.
    RankData* PreviousRank(int levelProgress) const;
    int GetPreviousRankIndex(int levelProgress) const;
    // The entry after the current rank, at most the last index.
    int GetNextRankIndex(int levelProgress) const;
    std::string NextRankSprite(int levelProgress) const;
    // The share of the way from the current rank's level to the next rank's; 1 at the last
    // rank (no next rank to go to).
    float PercentageTowardsNextRank(int levelProgress) const;
    // The first rank whose reward is the given power or record; null when none.
    RankData* GetRankDataForReward(RewardObject obj) const;

private:
    RankData* CurrentByID(int levelProgress) const {
        return FindItemById(CurrentRankID(levelProgress));
    }
    RankData* At(int index) const;

    std::shared_ptr<Game::Saber::CurrencyAssets> currencyAssets;
    std::shared_ptr<PowerLibrary> powerLibrary;
};

}  // namespace Orvo::Libraries
