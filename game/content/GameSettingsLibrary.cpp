/*
 * Reads the game-wide settings from JSON, checks their ranges and answers lookups on them.
 * ReadConstants fills the constants, resolving currencies through the ContentLinks object that
 * FromJson creates for the whole read. RateAppLevelProgress depends on the planet library as well,
 * so it goes through the content manager at call time instead of storing a result.
 */
#include "game/content/GameSettingsLibrary.h"

#include "framework/content/ContentJson.h"
#include "game/content/ContentLinks.h"
#include "game/content/ContentManager.h"
#include "game/content/PlanetLibraryExtensions.h"

namespace Orvo::Libraries {
namespace {

using engine::JsonReader;

// Collects the entries for which read returns true, in file order; an absent key gives an empty
// list. The callback fills a fresh record each time, so nothing carries over from a rejected
// entry.
template <typename T, typename Read>
std::vector<T> ReadRecords(const JsonReader& r, std::string_view key, Read read) {
    std::vector<T> records;
    if (!r.Has(key)) return records;
    for (const JsonReader& entry : r[key].Elements()) {
        T record;
        if (read(entry, record)) records.push_back(std::move(record));
    }
    return records;
}

void ReadConstants(const JsonReader& r, GameSettingsConstants& c, ContentLinks& links) {
    r.Read("minSaberDamage", c.minSaberDamage, false);
    r.Read("maxSaberDamage", c.maxSaberDamage, false);
    // Tested after both reads because it relates the two fields: 5 and 10 or 10 and 10 pass, 12
    // and 10 is an error.
    if (c.minSaberDamage < 0 || c.maxSaberDamage < c.minSaberDamage)
        r["maxSaberDamage"].Error("0 <= minSaberDamage <= maxSaberDamage");
    c.startingCurrenciesAndAmounts = ReadRecords<Game::CurrencyAndAmount>(
        r, "startingCurrenciesAndAmounts", [&](const JsonReader& entry, auto& record) {
            return links.GetCurrencyAndAmount(entry, record);
        });
    for (std::size_t i = 0; i < c.startingCurrenciesAndAmounts.size(); ++i) {
        const Game::CurrencyAndAmount& start = c.startingCurrenciesAndAmounts[i];
        // Both ends are allowed: with a cap of 500, 0 and 500 pass and 501 is an error.
        if (start.amount < 0 || start.amount > start.currency->cap)
            r["startingCurrenciesAndAmounts"].At(i)["amount"].Error(
                "an amount from 0 to the cap of \"" + start.currency->ID + "\" (" +
                std::to_string(start.currency->cap) + ")");
    }
    if (r.Read("startingInventorySlots", c.startingInventorySlots, false) &&
        (c.startingInventorySlots < 1 || c.startingInventorySlots > 20))
        r["startingInventorySlots"].Error("from 1 to 20 slots");
    Brightforge::Data::ReadVector2Int(r, "rateAppPlanetLevelIndex", c.rateAppPlanetLevelIndex);
    c.sliceGameCurrencyEarningsMultipliers = ReadRecords<CurrencyAndMultiplier>(
        r, "sliceGameCurrencyEarningsMultipliers", [&](const JsonReader& entry, auto& record) {
            // Currency and multiplier are both read before the result is decided, so a bad
            // currency does not hide a bad multiplier.
            record.currency = links.Currency(entry, "currency", true);
            bool read = entry.Read("multiplier", record.multiplier);
            // Written as a negated range so that NaN, for which both comparisons are false, is an
            // error too. An out-of-range value is reported but does not make this callback reject
            // the record.
            if (read && !(record.multiplier >= 0 && record.multiplier <= 100))
                entry["multiplier"].Error("a multiplier from 0 to 100");
            return read && record.currency;
        });
    r.Read("fallbackScene", c.fallbackScene);
    r.Read("rVPartUnlockBonusPercent", c.rVPartUnlockBonusPercent, false);
    if (!(c.rVPartUnlockBonusPercent >= 0 && c.rVPartUnlockBonusPercent <= 1))
        r["rVPartUnlockBonusPercent"].Error("a share from 0 to 1");
    r.Read("purchaseAidRVCurrencyReward", c.purchaseAidRVCurrencyReward, false);
    r.Read("privacyURL", c.privacyURL, false);
    r.Read("termsURL", c.termsURL, false);
    r.Read("feedbackEmailAddress", c.feedbackEmailAddress, false);
    r.Read("feedbackEmailSubject", c.feedbackEmailSubject, false);
}

}  // namespace

// Matches by address, not by ID: a Clone of a listed currency gets 0.
int GameSettingsConstants::GetStartingCurrencyAmount(const Game::Saber::Currency& currency) const {
    for (const auto& entry : startingCurrenciesAndAmounts)
        if (entry.currency.get() == &currency) return entry.amount;
    return 0;
}

std::shared_ptr<GameSettingsLibrary> GameSettingsLibrary::FromJson(const JsonReader& root) {
    Brightforge::Data::LibraryReader library(root);
    ContentLinks links(library);
    auto settings = std::make_shared<GameSettingsLibrary>();
    settings->SetConstants(library.Constants<GameSettingsConstants>(
        [&](const JsonReader& r, GameSettingsConstants& c) { ReadConstants(r, c, links); }));
    settings->content = library.Items<GameSettingsContent>(
        root, "content", "settings item",
        [](const JsonReader& item) {
            auto entry = std::make_shared<GameSettingsContent>();
            Brightforge::Data::ReadId(item, *entry);
            return entry;
        },
        false);
    // Shared ownership keeps the currency assets alive as long as these settings.
    settings->currencyAssets = links.currencies;
    return library.ok() ? settings : nullptr;
}

int GameSettingsLibrary::RateAppLevelProgress() const {
    Game::ContentManager* content = Game::ContentManager::Instance();
    const PlanetLibrary* planets = content ? content->PlanetLibrary() : nullptr;
    // The accessor loads the planet library if needed, so this means there is no content manager
    // or the library could not be loaded.
    if (!planets) return -1;
    engine::Vector2Int at = Constants().rateAppPlanetLevelIndex;
    return PlanetLibraryExtensions::CumulativeLevelIndexFromPlanetLevelIndex(*planets, at.x, at.y);
}

}  // namespace Orvo::Libraries
