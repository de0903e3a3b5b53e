#pragma once

#include <memory>

#include "game/content/Currency.h"
#include "game/content/IAllocatable.h"

namespace Orvo::Game {

// A currency with an amount: starting amounts, rewards, gifts, a purchase shortfall.
class CurrencyAndAmount : public IAllocatable {
public:
    CurrencyAndAmount() = default;
    CurrencyAndAmount(std::shared_ptr<Saber::Currency> currency, int amount)
        : currency(std::move(currency)), amount(amount) {}

    void SetAmount(int value) { amount = value; }
    // Adds the amount to the currency directly: the player record follows through the
    // wallet's subscription, but no counter is refreshed.
    void Allocate() override {
        if (currency) currency->Add(amount);
    }

    std::shared_ptr<Saber::Currency> currency;
    int amount = 0;
};

}  // namespace Orvo::Game

namespace Orvo::Libraries {

// A currency with the factor a won level's earnings of it are multiplied by after an ad.
class CurrencyAndMultiplier {
public:
    CurrencyAndMultiplier() = default;
    CurrencyAndMultiplier(std::shared_ptr<Game::Saber::Currency> currency, float multiplier)
        : currency(std::move(currency)), multiplier(multiplier) {}

    const std::shared_ptr<Game::Saber::Currency>& Currency() const { return currency; }
    float Multiplier() const { return multiplier; }

    std::shared_ptr<Game::Saber::Currency> currency;
    float multiplier = 1;
};

}  // namespace Orvo::Libraries
