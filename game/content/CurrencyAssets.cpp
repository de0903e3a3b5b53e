/*
 * Builds the shared currency objects from JSON and finds them by ID. FromJson has an entry read
 * against the list built so far and adds the result only if reading it reported no error. Order in
 * the file therefore matters: of two good entries with the same ID, the first is kept.
 */
#include "game/content/CurrencyAssets.h"

#include "framework/content/ContentJson.h"

namespace Orvo::Game::Saber {
namespace {

std::shared_ptr<Currency> ReadCurrency(const engine::JsonReader& item, const CurrencyAssets& seen) {
    auto currency = std::make_shared<Currency>();
    // Only a failed read of the ID gives null; later problems are reported, but the object is
    // still returned.
    if (!item.Read("ID", currency->ID)) return nullptr;
    if (currency->ID.empty()) item["ID"].Error("a non-empty string");
    if (seen.Find(currency->ID)) item["ID"].Error("an ID no other currency has");
    item.Read("cap", currency->cap, false);
    if (currency->cap < 0) item["cap"].Error("a cap of 0 or more");
    item.Read("icon", currency->icon, false);
    item.Read("currencyName", currency->currencyName, false);
    Brightforge::Data::ReadEnum(item, "rarity", currency->rarity, Libraries::kRarityNames, false);
    item.Read("modelTemplate", currency->modelTemplate, false);
    return currency;
}

}  // namespace

std::shared_ptr<CurrencyAssets> CurrencyAssets::FromJson(const engine::JsonReader& root) {
    Brightforge::Data::LibraryReader library(root);
    auto assets = std::make_shared<CurrencyAssets>();
    // Each currency is added as soon as it is read, so a later one can be checked against it.
    library.Items<Currency>(root, "currencies", "currency",
                            [&](const engine::JsonReader& item) -> std::shared_ptr<Currency> {
                                // Errors counted before this entry must not reject it, so only a
                                // rise matters: 3 to 4 leaves it out, 3 to 3 adds it. A currency
                                // left out keeps its ID free for a later entry.
                                int before = item.ErrorCount();
                                auto currency = ReadCurrency(item, *assets);
                                if (currency && item.ErrorCount() == before)
                                    assets->currencies.push_back(currency);
                                return currency;
                            });
    return library.ok() ? assets : nullptr;
}

std::shared_ptr<Currency> CurrencyAssets::Find(std::string_view id) const {
    for (const auto& currency : currencies)
        if (currency->ID == id) return currency;
    return nullptr;
}

}  // namespace Orvo::Game::Saber
