/*
 * Fills the content fields by calling their accessors and ignoring the returned pointers;
 * LoadFailed only tests those fields, so it is also true while one has not been requested yet.
 */
#include "game/content/ContentManager.h"

namespace Orvo::Game {

void ContentManager::Init() {
    SingletonComponent::Init();
    CurrencyAssets();
    PlanetLibrary();
    PartsLibrary();
    GameSettingsLibrary();
    PowerLibrary();
    RanksLibrary();
    CustomerLibrary();
    LanguageLibrary();
}

bool ContentManager::LoadFailed() const {
    return !currencyAssets || !planetLibrary || !partsLibrary || !gameSettingsLibrary ||
           !powerLibrary || !ranksLibrary || !customerLibrary || !languageLibrary;
}

}  // namespace Orvo::Game
