#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/content/Rarity.h"
#include "game/content/SavedRecordJson.h"

namespace Orvo::Game::Saber {

class Currency;

// The saved amount of one currency: {"Amount": ..., "currencyID": ...}.
class CurrencySaveData {
public:
    // An empty record, filled by the save reader.
    CurrencySaveData() = default;
    CurrencySaveData(std::string currencyID, int amount)
        : Amount(amount), currencyID(std::move(currencyID)) {}

    const std::string& CurrencyID() const { return currencyID; }
    bool CurrencyMatch(const Currency& currency) const;

    int Amount = 0;

private:
    std::string currencyID;
};

// One currency of the game. The content manager owns the one object of each currency; the
// wallet, counters, shops, rewards and the player record all refer to it, so a change made
// through any of them is seen by all. Two currencies are equal when their IDs are; a map
// keyed by currency object still finds an entry only through the same object.
class Currency {
public:
    Currency() = default;
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    int CurrentAmount() const { return currentAmount; }
    const std::string& ModelTemplate() const { return modelTemplate; }

    // Sets the amount without an event (the wallet restoring the saved amount).
    void Initialise(int amount) { currentAmount = amount; }
    // False, with nothing changed and no event, when the amount is not affordable; a negative
    // amount is refused with a warning.
    bool Spend(int amount);
    // Raises the amount by `amount`, never above the cap and never below the current amount;
    // nothing at all happens while the amount equals the cap. The event carries the requested
    // amount, also when the cap cut the add short.
    void Add(int amount);
    bool CanAfford(int amount) const { return currentAmount >= amount; }

    // A run-time copy that is never saved: amount, cap, icon, ID, name and rarity; neither the
    // model nor the event's subscribers.
    std::shared_ptr<Currency> Clone() const;
    bool Equals(const Currency& other) const { return ID == other.ID; }

    CurrencySaveData GenerateSaveData(int amount) const { return {ID, amount}; }
    CurrencySaveData GenerateSaveData() const { return GenerateSaveData(currentAmount); }
    bool SaveDataBelongsToThis(const CurrencySaveData& record) const {
        return record.CurrencyMatch(*this);
    }

    int cap = std::numeric_limits<std::int32_t>::max();
    std::string icon;
    std::string currencyName = "Gold";
    std::string ID = "Currency";
    Libraries::Rarity rarity = Libraries::Rarity::Common;
    std::string modelTemplate;

    // (currency, requested change) after every spend and add.
    engine::Event<Currency&, int> OnAmountChanged;

private:
    int currentAmount = 0;
};

inline bool CurrencySaveData::CurrencyMatch(const Currency& currency) const {
    return currencyID == currency.ID;
}

template <typename BasicJson,
          std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void to_json(BasicJson& j, const CurrencySaveData& record) {
    j = BasicJson::object();
    j["Amount"] = record.Amount;
    j["currencyID"] = record.CurrencyID();
}

template <typename BasicJson,
          std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void from_json(const BasicJson& j, CurrencySaveData& record) {
    record = CurrencySaveData(SavedRecordJson::String(j, "currencyID"),
                              SavedRecordJson::Int32(j, "Amount"));
}

}  // namespace Orvo::Game::Saber
