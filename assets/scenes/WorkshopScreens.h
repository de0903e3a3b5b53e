#pragma once

namespace Orvo::UI {
class UIManager;
}

namespace Scenes {

// The build screen with its back button and the post-build screen with the buttons of a
// build without an order (save, discard) and of one for an order (reward, bonus level,
// discard), as children of the UI manager's canvas and held by it.
void BuildWorkshopScreens(Orvo::UI::UIManager& ui);

}  // namespace Scenes
