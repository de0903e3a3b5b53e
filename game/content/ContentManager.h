#pragma once

#include <memory>

#include "engine/core/Resources.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/content/ContentLinks.h"
#include "game/content/CurrencyAssets.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/GameSettingsLibrary.h"
#include "game/content/LanguageLibrary.h"
#include "game/content/PartsLibrary.h"
#include "game/content/PlanetLibrary.h"
#include "game/content/PowerLibrary.h"
#include "game/content/RanksLibrary.h"

namespace Orvo::Game {

// The one place from which components reach the designer-made content: the seven libraries
// (planets, parts, game settings, powers, ranks, customer orders, languages) and the currency
// assets, each loaded from "Content/<type name>". An accessor that finds its library still empty
// loads it first, so reads before Init work too. Content does not change while the game runs.
class ContentManager : public Brightforge::Utils::SingletonComponent<ContentManager> {
public:
    // Loads every library still empty: currencies, then planets, parts, game settings,
    // powers, ranks, customer orders and languages.
    void Init() override;

    // Null only when the library cannot be loaded (which `LoadFailed` reports).
    Libraries::PartsLibrary* PartsLibrary() { return Get(partsLibrary); }
    Libraries::GameSettingsLibrary* GameSettingsLibrary() { return Get(gameSettingsLibrary); }
    Libraries::PlanetLibrary* PlanetLibrary() { return Get(planetLibrary); }
    Libraries::PowerLibrary* PowerLibrary() { return Get(powerLibrary); }
    Libraries::RanksLibrary* RanksLibrary() { return Get(ranksLibrary); }
    Libraries::CustomerRequestLibrary* CustomerLibrary() { return Get(customerLibrary); }
    Libraries::LanguageLibrary* LanguageLibrary() { return Get(languageLibrary); }
    // The one object of each currency of the game.
    Saber::CurrencyAssets* CurrencyAssets() { return Get(currencyAssets); }

    // True while a library is missing or unreadable (its error was logged when it was
    // loaded): the game cannot start on such content.
    bool LoadFailed() const;

    // The asset of type T at "Content/<T's type name>"; null (and an error) when there is
    // no such asset or it cannot be read.
    template <typename T>
    static std::shared_ptr<T> GetLibrary() {
        return engine::Resources::Load<T>(Libraries::ContentPath<T>());
    }

    std::shared_ptr<Libraries::PartsLibrary> partsLibrary;
    std::shared_ptr<Libraries::GameSettingsLibrary> gameSettingsLibrary;
    std::shared_ptr<Libraries::PlanetLibrary> planetLibrary;
    std::shared_ptr<Libraries::PowerLibrary> powerLibrary;
    std::shared_ptr<Libraries::RanksLibrary> ranksLibrary;
    std::shared_ptr<Libraries::CustomerRequestLibrary> customerLibrary;
    std::shared_ptr<Libraries::LanguageLibrary> languageLibrary;
    std::shared_ptr<Saber::CurrencyAssets> currencyAssets;

private:
    template <typename T>
    T* Get(std::shared_ptr<T>& field) {
        if (!field) field = GetLibrary<T>();
        return field.get();
    }
};

}  // namespace Orvo::Game
