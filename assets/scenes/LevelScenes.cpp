#include <string_view>

#include "assets/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/SliceGameController.h"

namespace Scenes {
namespace {

// The level scenes of the built-in content (its planets' levels and the orders' bonus levels).
constexpr std::string_view kLevelScenes[] = {
    "Level_Verdis_1",     "Level_Verdis_2",         "Level_Verdis_3",    "Level_Verdis_4",
    "Level_Verdis_5",     "Level_Pyrrhos_1",        "Level_Pyrrhos_2",   "Level_Pyrrhos_3",
    "Level_Pyrrhos_4",    "Level_Pyrrhos_5",        "Level_Frostmere_1", "Level_Frostmere_2",
    "Level_Frostmere_3",  "Level_Frostmere_4",      "Level_Frostmere_5", "Level_Test_Targets",
    "Level_Test_Enemies", "Level_Test_Projectiles", "Bonus_Scout",       "Bonus_Duelist",
    "Bonus_Smuggler",     "Bonus_Archivist",
};

// A level scene holds its level controller; the level itself is not built yet.
void BuildPlaceholderLevel() {
    engine::GameObject::Create("SliceGameController")
        .AddComponent<Orvo::Game::Saber::SliceGameController>();
}

// The neutral scene between the menus' scene changes: empty.
void BuildFallbackScene() {
    engine::GameObject::Create("Fallback");
}

}  // namespace

void RegisterLevelScenes() {
    engine::SceneManager::Register(kFallbackScene, BuildFallbackScene);
    for (std::string_view name : kLevelScenes)
        engine::SceneManager::Register(std::string(name), BuildPlaceholderLevel);
}

}  // namespace Scenes
