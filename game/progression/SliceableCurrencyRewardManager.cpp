/*
 * Keeps the currency earned in a slice level apart from the wallet until the level is won. Level
 * events drive it: the start makes the clones, AddCurrency raises them and marks the earnings
 * cache dirty, and a win fixes the cache and then banks. The earnings are the clone amount minus
 * the wallet amount, so they can be computed only before banking; afterwards the cache is the sole
 * record of them, and the multiplier methods work from it.
 */
#include "game/progression/SliceableCurrencyRewardManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/menus/CurrencyGUI.h"
#include "game/slice/level/SliceGameController.h"

namespace Orvo::Game {
namespace {

using Level = Saber::SliceGameController;

// A float product as an int, saturated at the int range.
int Saturated(float value) {
    constexpr float top = 2147483520.0f;  // the largest float below 2^31
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends here
    // instead of reaching the cast, where it would be undefined behaviour. A value of 3e9 passes
    // this line and becomes 2147483647 on the next.
    if (!(value > -top)) return std::numeric_limits<int>::min();
    if (value > top) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

void SliceableCurrencyRewardManager::OnEnable() {
    // The subscriptions are kept together so that OnDisable can drop them all at once; their
    // callbacks capture this object.
    levelEvents.push_back(
        Level::OnGameInitialised.Subscribe([this](bool bonus) { OnLevelInitialised(bonus); }));
    levelEvents.push_back(
        Level::OnLevelEnd.Subscribe([this](const Saber::LevelData& level, bool beaten, bool bonus) {
            OnLevelComplete(level, beaten, bonus);
        }));
    levelEvents.push_back(
        Level::OnLevelQuit.Subscribe([this](bool didFail) { OnLevelQuit(didFail); }));
}

void SliceableCurrencyRewardManager::OnDisable() {
    levelEvents.clear();
}

void SliceableCurrencyRewardManager::Start() {
    currencyGUIByCurrency.clear();
    for (const CurrencyAndCurrencyGUI& entry : currencyAndCurrencyGUIList) {
        if (!entry.currency) continue;
        auto* counter = dynamic_cast<UI::CurrencyGUI*>(entry.currencyGUI.Get());
        // Reports a counter that is set but of the wrong class. A listed currency without a
        // counter is allowed and raises no error.
        if (entry.currencyGUI && !counter)
            engine::Debug::LogError("SliceableCurrencyRewardManager: the counter of '" +
                                    entry.currency->ID + "' is not a currency counter");
        // A null counter is stored too, which is why the readers of this map test it first. The
        // key is a plain pointer to a currency that the designer list keeps alive.
        currencyGUIByCurrency[entry.currency.get()] = counter;
    }
}

bool SliceableCurrencyRewardManager::IsWorking() const {
    for (const auto& [currency, counter] : currencyGUIByCurrency)
        if (counter && counter->IsStillWorking()) return true;
    return false;
}

std::shared_ptr<Saber::Currency> SliceableCurrencyRewardManager::WalletCurrency(
    const Saber::Currency& clone) const {
    for (const CurrencyAndCurrencyGUI& entry : currencyAndCurrencyGUIList)
        if (entry.currency && entry.currency->Equals(clone)) return entry.currency;
    return nullptr;
}

Saber::Currency* SliceableCurrencyRewardManager::Clone(const Saber::Currency& currency) const {
    // The returned pointer belongs to currencyClones and is good until the next level start
    // replaces the clones.
    for (const std::shared_ptr<Saber::Currency>& clone : currencyClones)
        if (clone->Equals(currency)) return clone.get();
    return nullptr;
}

void SliceableCurrencyRewardManager::RebuildEarnings() {
    currencyEarningsCache.clear();
    for (const std::shared_ptr<Saber::Currency>& clone : currencyClones) {
        std::shared_ptr<Saber::Currency> wallet = WalletCurrency(*clone);
        // A wallet at 100 and a clone at 130 give earnings of 30. Entries are added in clone
        // order, which GetMultipliedCurrencyEarnings relies on to pair them by index.
        currencyEarningsCache.emplace_back(wallet,
                                           clone->CurrentAmount() - wallet->CurrentAmount());
    }
    currencyEarningsIsDirty = false;
}

std::vector<CurrencyAndAmount>& SliceableCurrencyRewardManager::CurrencyEarnings() {
    if (currencyEarningsIsDirty) RebuildEarnings();
    return currencyEarningsCache;
}

void SliceableCurrencyRewardManager::BankCurrency() {
    // Adds the difference, not the clone's whole amount. Once the wallet has caught up with the
    // clone, another call adds 0.
    for (const std::shared_ptr<Saber::Currency>& clone : currencyClones)
        if (std::shared_ptr<Saber::Currency> wallet = WalletCurrency(*clone))
            wallet->Add(clone->CurrentAmount() - wallet->CurrentAmount());
}

void SliceableCurrencyRewardManager::ShowWalletAmounts() {
    for (const CurrencyAndCurrencyGUI& entry : currencyAndCurrencyGUIList)
        if (CurrencyCounter* counter = entry.currencyGUI.Get())
            counter->UpdateCounterToCurrencyAmount(false);
}

void SliceableCurrencyRewardManager::OnLevelInitialised(bool) {
    // Drops the previous level's clones, and with them any pickups that were never banked.
    currencyClones.clear();
    for (const CurrencyAndCurrencyGUI& entry : currencyAndCurrencyGUIList)
        if (entry.currency) currencyClones.push_back(entry.currency->Clone());
    currencyEarningsIsDirty = true;
    ShowWalletAmounts();
}

void SliceableCurrencyRewardManager::AddCurrency(const Saber::Currency& currency, int amount,
                                                 engine::Vector3 fromPoint, int particleAmount) {
    Saber::Currency* clone = Clone(currency);
    if (!clone) {
        engine::Debug::LogError("SliceableCurrencyRewardManager: no level copy of '" + currency.ID +
                                "'; add it to currencyAndCurrencyGUIList. Nothing was credited");
        return;
    }
    clone->Add(amount);
    // The cached earnings no longer match the clone, so the next CurrencyEarnings call must
    // rebuild them.
    currencyEarningsIsDirty = true;
    // The counter gets the clone's new total, not the wallet's, because the wallet does not change
    // during play. With 5 particles asked for an amount of 3, only 3 fly.
    for (const auto& [listed, counter] : currencyGUIByCurrency)
        if (listed->Equals(currency) && counter)
            counter->ArtificiallyUpdateCounterWithParticles(
                std::min(particleAmount, amount), clone->CurrentAmount(),
                currencyParticleAttractDelayTime, fromPoint);
}

void SliceableCurrencyRewardManager::OnLevelComplete(const Saber::LevelData&, bool wasBeaten,
                                                     bool) {
    if (!wasBeaten) return;
    // Must come before BankCurrency. With 100 in the wallet and 130 in the clone, the cache keeps
    // 30; rebuilt after banking, it would read 0 and leave the multiplier nothing to work on.
    RebuildEarnings();
    BankCurrency();
}

void SliceableCurrencyRewardManager::OnLevelQuit(bool) {
    // The counters may still show the clone totals of the abandoned level, so they go back to the
    // wallet.
    ShowWalletAmounts();
}

std::vector<CurrencyAndAmount> SliceableCurrencyRewardManager::GetMultipliedCurrencyEarnings(
    const std::vector<Libraries::CurrencyAndMultiplier>& currencyAndMultipliers) {
    std::vector<CurrencyAndAmount> offer;
    const std::vector<CurrencyAndAmount>& earnings = CurrencyEarnings();
    for (std::size_t i = 0; i < earnings.size() && i < currencyClones.size(); ++i) {
        for (const Libraries::CurrencyAndMultiplier& multiplier : currencyAndMultipliers) {
            if (!multiplier.currency ||
                multiplier.currency->currencyName != currencyClones[i]->currencyName)
                continue;
            // The first multiplier with the same name wins. Earnings of 5 at 2.5 make 12.5, which
            // rounds to the even 12 under the default rounding mode; at 1.5 they make 7.5 and give
            // 8.
            const float product = static_cast<float>(earnings[i].amount) * multiplier.multiplier;
            offer.emplace_back(multiplier.currency, Saturated(std::nearbyint(product)));
            break;
        }
    }
    return offer;
}

void SliceableCurrencyRewardManager::MultiplyCurrenyEarnings(
    const std::vector<Libraries::CurrencyAndMultiplier>& sliceGameCurrencyEarningsMultiplier) {
    // A reference to the cache, because the multiplied amounts are written back into it. A second
    // call would therefore multiply the already multiplied earnings.
    std::vector<CurrencyAndAmount>& earnings = CurrencyEarnings();
    for (const Libraries::CurrencyAndMultiplier& multiplier : sliceGameCurrencyEarningsMultiplier) {
        Saber::Currency* clone = multiplier.currency ? Clone(*multiplier.currency) : nullptr;
        if (!clone) continue;
        for (CurrencyAndAmount& entry : earnings) {
            if (!entry.currency || !entry.currency->Equals(*clone)) continue;
            const int earned = entry.amount;
            const int multiplied =
                Saturated(std::ceil(multiplier.multiplier * static_cast<float>(earned)));
            // Only the extra goes to the clone, since the earnings are already in it. After a win
            // with 130 in both wallet and clone and 30 earned, a multiplier of 1.5 gives 45: the
            // clone rises by 15 to 145, and BankCurrency adds the same 15 to the wallet.
            clone->Add(multiplied - earned);
            entry.amount = multiplied;
            break;
        }
    }
    BankCurrency();
    ShowWalletAmounts();
}

}  // namespace Orvo::Game
