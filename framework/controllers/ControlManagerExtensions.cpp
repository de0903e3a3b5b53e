/*
 * Swaps a manager's active controller: it reads the slot, returns when the slot already holds the
 * given pointer, and otherwise stores the new one.
 */
#include "framework/controllers/ControlManagerExtensions.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/controllers/Controller.h"

namespace Orvo::Game {

void ControlManagerExtensions::AssignController(IControlManager& controlManager,
                                                Game::Controller* controller) {
    Game::Controller* current = controlManager.Controller();
    if (current == controller) return;
    // Both pointers are needed for the two names in the message, so clearing the slot or filling
    // an empty one stays silent.
    if (engine::Application::isDevelopmentBuild() && controller && current)
        engine::Debug::LogWarning(controller->gameObject().name + " replacing " +
                                  current->gameObject().name + " as the active Controller");
    controlManager.SetController(controller);
}

}  // namespace Orvo::Game
