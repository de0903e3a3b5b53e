#pragma once

#include <array>

#include "engine/math/Vector.h"
#include "game/content/PartType.h"

// The game's scenes and templates, registered by name with the engine.
namespace Scenes {

inline constexpr const char* kStartScene = "Start";
// The neutral scene named by the game settings' fallbackScene.
inline constexpr const char* kFallbackScene = "Fallback";

// The workshop, named by the planet library's buildlevelId.
inline constexpr const char* kWorkshopScene = "Workshop";
// The crystal the open cage shows as a ghost until a crystal is held.
inline constexpr const char* kDefaultCrystal = "crystal_azure";
inline constexpr engine::Vector3 kWorkshopCamera{0, 2.2f, -3.2f};
inline constexpr engine::Vector3 kStandPosition{0, 0.9f, 0};
inline constexpr float kTraySpacing = 0.5f;
// One tray per part type, left to right.
inline constexpr std::array<Orvo::Game::Saber::PartType, 5> kTrayTypes = {
    Orvo::Game::Saber::PartType::POMMEL, Orvo::Game::Saber::PartType::GRIP,
    Orvo::Game::Saber::PartType::SWITCH, Orvo::Game::Saber::PartType::EMITTER,
    Orvo::Game::Saber::PartType::CRYSTAL};
// The centre of tray `index` of kTrayTypes.
engine::Vector3 TrayPosition(int index);

// Registers every built-in scene and template (idempotent).
void RegisterAll();
// The fallback scene and one scene per level of the built-in content (part of RegisterAll).
void RegisterLevelScenes();
// Logs an error for every scene the loaded content names (levels, orders' bonus levels, the
// fallback scene) that is not registered; returns how many. Nothing without content.
int CheckContentScenes();
void RegisterWorkshopScene();

}  // namespace Scenes
