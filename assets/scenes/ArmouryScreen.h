#pragma once

#include "engine/core/Transform.h"

namespace Orvo::UI {
class ArmouryScreen;
}

namespace Scenes {

inline constexpr int kArmourySlots = 5;

// The armoury on the menu canvas: the saber and ability tabs with their pages (the saber
// inventory of kArmourySlots slots; the ability page is empty), the equipped saber, the
// build, battle, back and close buttons. The preview widget that opens it from a lost level
// is parked on the canvas with its controller.
Orvo::UI::ArmouryScreen& BuildArmouryScreen(engine::Transform& canvas);

// The saber display of the menus (part of RegisterAll).
void RegisterMenuSaberTemplate();

inline constexpr const char* kMenuSaberTemplate = "MenuSaber";

}  // namespace Scenes
