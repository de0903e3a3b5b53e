#pragma once

#include "framework/controllers/IControlManager.h"

namespace Orvo::Game {

struct ControlManagerExtensions {
    // Makes `controller` (or none) the manager's active controller. Nothing happens when it
    // already is; development builds warn when one set controller replaces another.
    static void AssignController(IControlManager& controlManager, Game::Controller* controller);
};

}  // namespace Orvo::Game
