#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "game/content/Currency.h"

namespace Orvo::Game::Saber {

// The currency assets of the game, one object per currency, read from
// Content/CurrencyAssets. Everything that names a currency by its ID shares these objects.
class CurrencyAssets {
public:
    static constexpr std::string_view TypeName = "CurrencyAssets";
    // Null when the file is unreadable; a bad currency, or a second one with an ID already
    // taken, is left out with an error.
    static std::shared_ptr<CurrencyAssets> FromJson(const engine::JsonReader& root);

    const std::vector<std::shared_ptr<Currency>>& All() const { return currencies; }
    // The currency with exactly this ID, or null.
    std::shared_ptr<Currency> Find(std::string_view id) const;

    std::vector<std::shared_ptr<Currency>> currencies;
};

}  // namespace Orvo::Game::Saber
