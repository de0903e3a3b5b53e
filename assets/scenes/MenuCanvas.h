#pragma once

namespace Scenes {

// The persistent canvas of the menus: the UI manager with its screen stack, the full-screen
// fade above every view, the countdown, the warning popup, the tutorial hand, the level-select
// screen and the armoury (with its preview widget). The empty screen is a plain screen.
void BuildMenuCanvas();

}  // namespace Scenes
