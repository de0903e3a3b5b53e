/*
 * Changes a currency's amount and then raises OnAmountChanged, so subscribers already see the new
 * amount; the event does not tell a spend from an add.
 */
#include "game/content/Currency.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Orvo::Game::Saber {

bool Currency::Spend(int amount) {
    if (amount < 0) {
        engine::Debug::LogWarning("Currency \"" + ID + "\": refused to spend a negative amount (" +
                                  std::to_string(amount) + ")");
        return false;
    }
    if (currentAmount < amount) return false;
    currentAmount -= amount;
    OnAmountChanged.Raise(*this, amount);
    return true;
}

void Currency::Add(int amount) {
    if (currentAmount == cap) return;
    // Summed in 64 bits, since a cap at the int maximum leaves no room for an int sum.
    long long raised = std::min<long long>(static_cast<long long>(currentAmount) + amount, cap);
    // Keeps an amount that Initialise set above the cap: with 120 held and a cap of 100, raised is
    // 100 and 120 stays.
    currentAmount = static_cast<int>(std::max<long long>(raised, currentAmount));
    OnAmountChanged.Raise(*this, amount);
}

std::shared_ptr<Currency> Currency::Clone() const {
    auto copy = std::make_shared<Currency>();
    copy->currentAmount = currentAmount;
    copy->cap = cap;
    copy->icon = icon;
    copy->ID = ID;
    copy->currencyName = currencyName;
    copy->rarity = rarity;
    return copy;
}

}  // namespace Orvo::Game::Saber
