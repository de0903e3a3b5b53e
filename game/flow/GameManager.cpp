#include "game/flow/GameManager.h"

#include "game/content/PlanetLibraryExtensions.h"

namespace Orvo::Game {

namespace Planets = Libraries::PlanetLibraryExtensions;

void GameManager::Start() {
    UserData();
}

Libraries::GameSettingsLibrary* GameManager::GameSettings() const {
    Game::ContentManager* content = ContentManager();
    return content ? content->GameSettingsLibrary() : nullptr;
}

Libraries::PlanetLibrary* GameManager::PlanetLibrary() const {
    Game::ContentManager* content = ContentManager();
    return content ? content->PlanetLibrary() : nullptr;
}

Data::UserData* GameManager::UserData() {
    if (!userData) userData = GetComponent<Data::UserData>();
    return userData.Get();
}

int GameManager::LevelProgress() {
    Data::UserData* record = UserData();
    return record ? record->LevelProgress() : 0;
}

Libraries::PlanetLevelData* GameManager::CurrentLevel() {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    return planets ? Planets::GetPlanetLevelData(*planets, LevelProgress()) : nullptr;
}

bool GameManager::IsLevelComplete(int index) {
    return index < LevelProgress();
}

bool GameManager::IsLevelCurrent(int index) {
    return index == LevelProgress();
}

int GameManager::GetCurrentPlanetIndex() {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    return planets ? Planets::GetPlanetIndexFromAllLevelIndex(*planets, LevelProgress()) : -1;
}

bool GameManager::IsPlanetCurrent(const Libraries::PlanetData* planetData) {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    return planets && planetData &&
           Planets::GetPlanetFromAllLevelsIndex(*planets, LevelProgress()) == planetData;
}

bool GameManager::IsPlanetComplete(const Libraries::PlanetData* planetData) {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    return planets && Planets::GetPlanetFinalLevelIndex(*planets, planetData) < LevelProgress();
}

void GameManager::OnPartUnlocked(const Libraries::PartData& partData) {
    // The analytics manager reports the part's type, formatted name and unlock type; until
    // it exists there is no one to report to.
    (void)partData;
}

}  // namespace Orvo::Game
