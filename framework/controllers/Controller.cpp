/*
 * Ties a controller's enabled state to its manager's slot and to its own callbacks, subscribing
 * before it registers.
 */
#include "framework/controllers/Controller.h"

#include "framework/controllers/ControlManagerExtensions.h"

namespace Orvo::Game {

void Controller::OnEnable() {
    AssignCallbacks();
    AssignManager();
}

void Controller::OnDisable() {
    UnassignCallbacks();
    UnassignManager();
}

void Controller::AssignManager() {
    if (IControlManager* manager = ControlManager())
        ControlManagerExtensions::AssignController(*manager, this);
}

void Controller::UnassignManager() {
    IControlManager* manager = ControlManager();
    // If A and then B were enabled, disabling A must leave B in the slot.
    if (manager && manager->Controller() == this)
        ControlManagerExtensions::AssignController(*manager, nullptr);
}

}  // namespace Orvo::Game
