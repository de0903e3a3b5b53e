/*
 * Hands level controllers the game manager singleton as their control manager.
 */
#include "game/flow/SliceGameController.h"

#include "game/flow/GameManager.h"

namespace Orvo::Game::Saber {

IControlManager* SliceGameController::ControlManager() const {
    return GameManager::Instance();
}

}  // namespace Orvo::Game::Saber
