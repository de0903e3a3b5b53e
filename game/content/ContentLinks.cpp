#include "game/content/ContentLinks.h"

#include "game/content/GiftLibrary.h"
#include "game/content/PowerLibrary.h"

namespace Orvo::Libraries {
namespace {

constexpr std::string_view kCurrencyAndAmount =
    "an object {\"currency\": <ID>, \"amount\": <integer>}";

}  // namespace

bool ContentLinks::ReadReference(const engine::JsonReader& owner, std::string_view key,
                                 std::string& id, bool required) const {
    if (!owner.Has(key) || owner[key].IsNull()) {
        if (required) owner[key].Error("an id (a string)", "member is missing");
        return false;
    }
    return owner.Read(key, id);
}

void ContentLinks::Unknown(const engine::JsonReader& owner, std::string_view key,
                           std::string_view what, std::string_view targetPath,
                           const std::string& id) const {
    owner[key].Error(engine::Format("the id of {0} in {1}", what, targetPath),
                     engine::Format("there is no \"{0}\"", id));
}

std::shared_ptr<Game::Saber::Currency> ContentLinks::Currency(const engine::JsonReader& owner,
                                                              std::string_view key, bool required) {
    std::string id;
    if (!ReadReference(owner, key, id, required)) return nullptr;
    Game::Saber::CurrencyAssets* assets = Load(currencies, currenciesTried_);
    if (!assets) return nullptr;
    auto currency = assets->Find(id);
    if (!currency)
        Unknown(owner, key, "a currency", ContentPath<Game::Saber::CurrencyAssets>(), id);
    return currency;
}

bool ContentLinks::GetCurrencyAndAmount(const engine::JsonReader& record,
                                        Game::CurrencyAndAmount& out) {
    if (!record.IsObject()) {
        record.Error(kCurrencyAndAmount);
        return false;
    }
    out.currency = Currency(record, "currency", true);
    return record.Read("amount", out.amount) && out.currency;
}

bool ContentLinks::CurrencyAndAmount(const engine::JsonReader& owner, std::string_view key,
                                     Game::CurrencyAndAmount& out, bool required) {
    if (!owner.Has(key)) {
        if (required) owner[key].Error(kCurrencyAndAmount, "member is missing");
        return false;
    }
    return GetCurrencyAndAmount(owner[key], out);
}

std::shared_ptr<BasePower> ContentLinks::Power(const engine::JsonReader& owner,
                                               std::string_view key, bool required) {
    std::string id;
    if (!ReadReference(owner, key, id, required)) return nullptr;
    PowerLibrary* library = Load(powers, powersTried_);
    if (!library) return nullptr;
    for (const auto& power : library->Content())
        if (power->Id() == id) return power;
    Unknown(owner, key, "a power", ContentPath<PowerLibrary>(), id);
    return nullptr;
}

bool ContentLinks::Gift(const engine::JsonReader& owner, std::string_view key,
                        std::shared_ptr<AbstractGiftBase>& out) {
    std::string id;
    out.reset();
    if (!ReadReference(owner, key, id, false)) return !owner.Has(key) || owner[key].IsNull();
    GiftLibrary* library = Load(gifts, giftsTried_);
    if (!library) return false;
    for (const auto& gift : library->Gifts())
        if (gift->Id() == id) {
            out = gift;
            break;
        }
    if (!out) Unknown(owner, key, "a gift", ContentPath<GiftLibrary>(), id);
    return out != nullptr;
}

}  // namespace Orvo::Libraries
