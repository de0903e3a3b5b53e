#pragma once

#include "engine/core/Transform.h"

namespace Orvo::UI {
class LevelSelectScreen;
}

namespace Scenes {

// The level-select screen on the menu canvas: the scroll view of planet entries over the
// path lines. Every planet of the loaded content must name a registered planet template;
// each that does not is logged as an error.
Orvo::UI::LevelSelectScreen& BuildLevelSelectScreen(engine::Transform& canvas);

// The planet entry, its pips, path line and modifier icon, and one model per built-in planet
// (idempotent; part of RegisterAll).
void RegisterLevelSelectTemplates();

inline constexpr const char* kPlanetEntryTemplate = "PlanetEntry";

}  // namespace Scenes
