#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioConfig.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "framework/content/ContentJson.h"
#include "game/content/CurrencyAndAmount.h"
#include "game/content/CurrencyAssets.h"

namespace Orvo::Libraries {

class AbstractGiftBase;
class BasePower;
class CustomerRequestLibrary;
class GiftLibrary;
class PartsLibrary;
class PowerLibrary;

// The resource path of a content asset type: "Content/<type name>".
template <typename T>
std::string ContentPath() {
    return engine::Format("Content/{0}", T::TypeName);
}

// The assets a library file refers to by id while it is read, each loaded once on first
// need. The library that was read keeps what it used, so the objects it refers to stay the
// single shared ones. An asset that cannot be loaded was reported by its own load; the
// library being read is then unreadable and its references fail without more errors.
class ContentLinks {
public:
    explicit ContentLinks(Brightforge::Data::LibraryReader& library) : library_(library) {}

    // The currency whose ID stands under `key`; an unknown ID is an error naming both ends.
    std::shared_ptr<Game::Saber::Currency> Currency(const engine::JsonReader& owner,
                                                    std::string_view key, bool required);
    // A record {"currency": <ID>, "amount": <int>}: the value itself, or the member `key`.
    bool GetCurrencyAndAmount(const engine::JsonReader& record, Game::CurrencyAndAmount& out);
    bool CurrencyAndAmount(const engine::JsonReader& owner, std::string_view key,
                           Game::CurrencyAndAmount& out, bool required);
    std::shared_ptr<BasePower> Power(const engine::JsonReader& owner, std::string_view key,
                                     bool required);
    // The gift whose id stands under `key`; a missing member or null means no gift.
    bool Gift(const engine::JsonReader& owner, std::string_view key,
              std::shared_ptr<AbstractGiftBase>& out);
    // Whether `value` (a string) is the id of a customer order, or of a part of any kind; an
    // unknown id is an error naming both ends.
    bool Order(const engine::JsonReader& value);
    bool Part(const engine::JsonReader& value);
    // Whether `value` (a string) names a sound group of the audio configuration.
    bool SoundGroup(const engine::JsonReader& value);

    std::shared_ptr<Game::Saber::CurrencyAssets> currencies;
    std::shared_ptr<PowerLibrary> powers;
    std::shared_ptr<GiftLibrary> gifts;
    std::shared_ptr<CustomerRequestLibrary> orders;
    std::shared_ptr<PartsLibrary> parts;
    std::shared_ptr<engine::AudioConfig> audio;

private:
    template <typename T>
    T* Load(std::shared_ptr<T>& slot, bool& tried, const std::string& path = ContentPath<T>()) {
        if (!slot && !tried) {
            tried = true;
            slot = engine::Resources::Load<T>(path);
        }
        if (!slot) library_.Fail();
        return slot.get();
    }
    // Reads the id under `key`; false when absent (an error when `required`).
    bool ReadReference(const engine::JsonReader& owner, std::string_view key, std::string& id,
                       bool required) const;
    void Unknown(const engine::JsonReader& value, std::string_view what,
                 std::string_view targetPath, const std::string& id) const;

    Brightforge::Data::LibraryReader& library_;
    bool currenciesTried_ = false;
    bool powersTried_ = false;
    bool giftsTried_ = false;
    bool ordersTried_ = false;
    bool partsTried_ = false;
    bool audioTried_ = false;
};

}  // namespace Orvo::Libraries
