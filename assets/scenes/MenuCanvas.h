#pragma once

namespace Scenes {

// The persistent canvas of the menus: the UI manager with its screen stack, the full-screen
// fade above every view, the countdown, the warning popup and the tutorial hand. Screens that
// later work builds stand in as plain screens of the same names: the level select, the
// armoury and the empty screen.
void BuildMenuCanvas();

}  // namespace Scenes
