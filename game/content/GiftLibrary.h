#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "framework/content/ContentLibrary.h"
#include "game/content/CurrencyAndAmount.h"
#include "game/content/CurrencyAssets.h"

namespace Orvo::Libraries {

// A gift a level offers before it is played, presented in a gift box.
class AbstractGiftBase : public Brightforge::Data::ScriptableContentItem {
public:
    virtual ~AbstractGiftBase() = default;

    const std::string& GiftTemplate() const { return giftTemplate; }

    std::string giftTemplate;
};

class GiftConstants {};

// The gift assets levels refer to by id; they are listed in `gifts`, not in the base's list.
class GiftLibrary : public Brightforge::Data::ContentLibrary<AbstractGiftBase, GiftConstants> {
public:
    static constexpr std::string_view TypeName = "GiftLibrary";
    static std::shared_ptr<GiftLibrary> FromJson(const engine::JsonReader& root);

    const std::vector<std::shared_ptr<AbstractGiftBase>>& Gifts() const { return gifts; }

    std::vector<std::shared_ptr<AbstractGiftBase>> gifts;

private:
    std::shared_ptr<Game::Saber::CurrencyAssets> currencyAssets;
};

}  // namespace Orvo::Libraries

namespace Orvo::Game {

// A gift of an amount of currency.
class CurrencyGift : public Libraries::AbstractGiftBase {
public:
    CurrencyAndAmount currencyAndAmount;
};

// A gift of one saber part, named by id and looked up in the parts library on every use.
class SaberPartGift : public Libraries::AbstractGiftBase {
public:
    std::string partID;
};

}  // namespace Orvo::Game
