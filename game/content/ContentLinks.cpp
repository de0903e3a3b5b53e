/*
 * Turns ids found in library JSON into the content they name, or just checks that they exist. The
 * lookups share one path: read the id, get the target asset through Load, search it, and report
 * through Unknown when nothing matches. Load keeps each asset in a slot with a tried flag, so one
 * ContentLinks object attempts an asset once, and each later use of an asset that failed marks the
 * library being read as failed again.
 */
#include "game/content/ContentLinks.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/GiftLibrary.h"
#include "game/content/PartsLibrary.h"
#include "game/content/PowerLibrary.h"

namespace Orvo::Libraries {
namespace {

constexpr std::string_view kCurrencyAndAmount =
    "an object {\"currency\": <ID>, \"amount\": <integer>}";

}  // namespace

bool ContentLinks::ReadReference(const engine::JsonReader& owner, std::string_view key,
                                 std::string& id, bool required) const {
    // An explicit null counts as absent. When the member is optional this returns false without an
    // error, so false alone does not tell callers that the input is wrong.
    if (!owner.Has(key) || owner[key].IsNull()) {
        if (required) owner[key].Error("an id (a string)", "member is missing");
        return false;
    }
    return owner.Read(key, id);
}

void ContentLinks::Unknown(const engine::JsonReader& value, std::string_view what,
                           std::string_view targetPath, const std::string& id) const {
    // For "a gift", "Content/G" and "x1" the error expects "the id of a gift in Content/G" and
    // reports "there is no "x1"". It is raised on `value`, the place where the reference stands.
    value.Error(engine::Format("the id of {0} in {1}", what, targetPath),
                engine::Format("there is no \"{0}\"", id));
}

std::shared_ptr<Game::Saber::Currency> ContentLinks::Currency(const engine::JsonReader& owner,
                                                              std::string_view key, bool required) {
    std::string id;
    // Null is also the result for an optional currency that is absent, so a caller cannot tell
    // that from a failed lookup by the pointer alone.
    if (!ReadReference(owner, key, id, required)) return nullptr;
    Game::Saber::CurrencyAssets* assets = Load(currencies, currenciesTried_);
    if (!assets) return nullptr;
    auto currency = assets->Find(id);
    if (!currency)
        Unknown(owner[key], "a currency", ContentPath<Game::Saber::CurrencyAssets>(), id);
    return currency;
}

bool ContentLinks::GetCurrencyAndAmount(const engine::JsonReader& record,
                                        Game::CurrencyAndAmount& out) {
    if (!record.IsObject()) {
        record.Error(kCurrencyAndAmount);
        return false;
    }
    out.currency = Currency(record, "currency", true);
    // The amount is read even when the currency was not found, so both members are checked in one
    // pass. On false, `out` may be partly filled and should not be used.
    return record.Read("amount", out.amount) && out.currency;
}

bool ContentLinks::CurrencyAndAmount(const engine::JsonReader& owner, std::string_view key,
                                     Game::CurrencyAndAmount& out, bool required) {
    // Only a missing member counts as absent here, unlike in ReadReference: an explicit null goes
    // on to GetCurrencyAndAmount and is reported there as not being an object, even when
    // `required` is false.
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
    // The result shares ownership with the library's own entry; if two powers had the same id, the
    // first would win.
    for (const auto& power : library->Content())
        if (power->Id() == id) return power;
    Unknown(owner[key], "a power", ContentPath<PowerLibrary>(), id);
    return nullptr;
}

bool ContentLinks::Gift(const engine::JsonReader& owner, std::string_view key,
                        std::shared_ptr<AbstractGiftBase>& out) {
    std::string id;
    // Cleared before anything can fail, so a gift left from an earlier call never survives a
    // failed or empty read.
    out.reset();
    // ReadReference gives false both for no gift and for an unreadable id, and this separates
    // them: a missing member or null returns true with `out` empty, anything else returns false.
    if (!ReadReference(owner, key, id, false)) return !owner.Has(key) || owner[key].IsNull();
    GiftLibrary* library = Load(gifts, giftsTried_);
    if (!library) return false;
    for (const auto& gift : library->Gifts())
        if (gift->Id() == id) {
            out = gift;
            break;
        }
    if (!out) Unknown(owner[key], "a gift", ContentPath<GiftLibrary>(), id);
    return out != nullptr;
}

bool ContentLinks::Order(const engine::JsonReader& value) {
    std::string id;
    if (!value.Get(id)) return false;
    CustomerRequestLibrary* library = Load(orders, ordersTried_);
    if (!library) return false;
    if (library->FindItemById(id)) return true;
    Unknown(value, "a customer order", ContentPath<CustomerRequestLibrary>(), id);
    return false;
}

bool ContentLinks::Part(const engine::JsonReader& value) {
    std::string id;
    if (!value.Get(id)) return false;
    PartsLibrary* library = Load(parts, partsTried_);
    if (!library) return false;
    // Each index is cast to a part type, so the types must be numbered from 0 without gaps, in
    // step with kPartTypeNames; a type beyond that table's size would not be searched.
    for (int kind = 0; kind < static_cast<int>(Game::Saber::kPartTypeNames.size()); ++kind) {
        // This local hides the member slot `parts` inside the loop; the library itself is reached
        // through the pointer taken above.
        auto parts = library->GetCollectionOf(static_cast<Game::Saber::PartType>(kind), false);
        for (const Libraries::PartData* part : *parts)
            if (part->Id() == id) return true;
    }
    Unknown(value, "a part", ContentPath<PartsLibrary>(), id);
    return false;
}

bool ContentLinks::SoundGroup(const engine::JsonReader& value) {
    std::string name;
    if (!value.Get(name)) return false;
    const std::string path(engine::AudioMiddleware::kDefaultConfigPath);
    // The audio configuration has a path of its own, so it is passed in place of Load's
    // "Content/<type name>" default, and the same path then names the target in the error.
    engine::AudioConfig* config = Load(audio, audioTried_, path);
    if (!config) return false;
    if (config->FindGroup(name)) return true;
    Unknown(value, "a sound group", path, name);
    return false;
}

}  // namespace Orvo::Libraries
