#pragma once

// The game's scenes and templates, registered by name with the engine.
namespace Scenes {

inline constexpr const char* kStartScene = "Start";

// Registers every built-in scene and template (idempotent).
void RegisterAll();

}  // namespace Scenes
