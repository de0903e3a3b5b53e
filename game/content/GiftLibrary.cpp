/*
 * Reads gifts of two kinds from JSON into one list of base pointers; the entry's kind decides
 * which class is created and which fields are read besides the common ones.
 */
#include "game/content/GiftLibrary.h"

#include "game/content/ContentLinks.h"

namespace Orvo::Libraries {
namespace {

// A name's position is the number ReadGift tests: 0 makes a currency gift and anything else a part
// gift, so a third name added here needs its own branch there.
constexpr std::array<std::string_view, 2> kGiftKinds = {"CurrencyGift", "SaberPartGift"};

std::shared_ptr<AbstractGiftBase> ReadGift(const engine::JsonReader& item, ContentLinks& links) {
    int kind = 0;
    if (!Brightforge::Data::ReadEnum(item, "kind", kind, kGiftKinds)) return nullptr;
    std::shared_ptr<AbstractGiftBase> gift;
    if (kind == 0) {
        auto currencyGift = std::make_shared<Game::CurrencyGift>();
        links.CurrencyAndAmount(item, "currencyAndAmount", currencyGift->currencyAndAmount, true);
        gift = currencyGift;
    } else {
        auto partGift = std::make_shared<Game::SaberPartGift>();
        if (item.Read("partID", partGift->partID)) links.Part(item["partID"]);
        gift = partGift;
    }
    Brightforge::Data::ReadId(item, *gift);
    item.Read("giftTemplate", gift->giftTemplate);
    return gift;
}

}  // namespace

std::shared_ptr<GiftLibrary> GiftLibrary::FromJson(const engine::JsonReader& root) {
    Brightforge::Data::LibraryReader library(root);
    ContentLinks links(library);
    auto gifts = std::make_shared<GiftLibrary>();
    gifts->gifts = library.Items<AbstractGiftBase>(
        root, "gifts", "gift",
        [&](const engine::JsonReader& item) { return ReadGift(item, links); });
    // Shares ownership of the currency assets, so they live at least as long as the gift library.
    gifts->currencyAssets = links.currencies;
    return library.ok() ? gifts : nullptr;
}

}  // namespace Orvo::Libraries
