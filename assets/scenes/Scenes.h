#pragma once

// The game's scenes and templates, registered by name with the engine.
namespace Scenes {

inline constexpr const char* kStartScene = "Start";
// The neutral scene named by the game settings' fallbackScene.
inline constexpr const char* kFallbackScene = "Fallback";

// Registers every built-in scene and template (idempotent).
void RegisterAll();
// The fallback scene and one scene per level of the built-in content (part of RegisterAll).
void RegisterLevelScenes();
// Logs an error for every scene the loaded content names (levels, orders' bonus levels, the
// fallback scene) that is not registered; returns how many. Nothing without content.
int CheckContentScenes();

}  // namespace Scenes
