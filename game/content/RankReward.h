#pragma once

#include <memory>
#include <string>
#include <variant>

#include "framework/content/ContentItem.h"
#include "game/content/BasePower.h"
#include "game/content/CurrencyAndAmount.h"

namespace Orvo::Libraries {

// What a reward may be compared with: a power, or a currency-and-amount record.
using RewardObject = std::variant<const BasePower*, const Game::CurrencyAndAmount*>;

// The reward of reaching a rank.
class RankRewardBase : public Brightforge::Data::ScriptableContentItem {
public:
    virtual ~RankRewardBase() = default;

    const std::string& Heading() const { return heading; }
    const std::string& Description() const { return description; }

    // The sprite shown for the reward.
    virtual std::string Icon() const = 0;
    // Whether `o` is this reward's very power or record object.
    virtual bool IsRewardTheSameAs(RewardObject o) const = 0;

    std::string heading;
    std::string description;
};

}  // namespace Orvo::Libraries

namespace Orvo::Game {

class CurrencyRankReward : public Libraries::RankRewardBase {
public:
    // The ranks library's currency-reward icon (of the content manager).
    std::string Icon() const override;
    bool IsRewardTheSameAs(Libraries::RewardObject o) const override {
        auto* record = std::get_if<const CurrencyAndAmount*>(&o);
        return record && *record == &currencyAndAmount;
    }

    CurrencyAndAmount currencyAndAmount;
};

// The unlock of a power.
class AbilityRankReward : public Libraries::RankRewardBase {
public:
    std::string Icon() const override { return power ? power->PowerButtonSprite() : std::string(); }
    bool IsRewardTheSameAs(Libraries::RewardObject o) const override {
        auto* candidate = std::get_if<const Libraries::BasePower*>(&o);
        return candidate && *candidate && *candidate == power.get();
    }

    std::shared_ptr<Libraries::BasePower> power;
};

}  // namespace Orvo::Game
