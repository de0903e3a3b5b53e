/*
 * Binds input controllers to the InputManager singleton, which is looked up at each call.
 */
#include "framework/controllers/InputController.h"

#include "framework/controllers/InputManager.h"

namespace Orvo::Input {

Game::IControlManager* InputController::ControlManager() const {
    return InputManager::Instance();
}

}  // namespace Orvo::Input
