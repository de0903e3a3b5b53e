#pragma once

namespace Orvo::UI {
class UIManager;
}

namespace Scenes {

// The persistent canvas of the menus: the UI manager with its screen stack, the full-screen
// fade above every view, the countdown, the warning popup, the tutorial hand, the level-select
// screen and the armoury (with its preview widget). The empty screen is a plain screen.
// The level screens come from BuildResultScreens, the workshop's from BuildWorkshopScreens.
Orvo::UI::UIManager& BuildMenuCanvas();

}  // namespace Scenes
