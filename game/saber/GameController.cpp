/*
 * Hands out the game manager singleton, looked up afresh at each call.
 */
#include "game/saber/GameController.h"

#include "game/flow/GameManager.h"
#include "game/saber/Saber.h"

namespace Orvo::Game::Saber {

IControlManager* GameController::ControlManager() const {
    return GameManager::Instance();
}

}  // namespace Orvo::Game::Saber
