#pragma once

#include <memory>
#include <vector>

#include "game/content/Currency.h"

namespace Scenes {

// The persistent canvas of the menus: the UI manager with its screen stack, the full-screen
// fade above every view, the countdown, the warning popup, the tutorial hand, the level-select
// screen and the armoury (with its preview widget). The empty screen is a plain screen.
// The level screens, with a tally per currency, come from BuildResultScreens.
void BuildMenuCanvas(const std::vector<std::shared_ptr<Orvo::Game::Saber::Currency>>& currencies);

}  // namespace Scenes
