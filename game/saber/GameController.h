#pragma once

#include "engine/core/Object.h"
#include "framework/controllers/Controller.h"

namespace Orvo::Game::Saber {

class Saber;

// Base of the workshop's and the level's mode controllers: registers with the game manager
// and holds the scene's saber.
class GameController : public Game::Controller {
public:
    // The game manager instance; null while there is none.
    IControlManager* ControlManager() const override;

    Game::Saber::Saber* Saber() const { return saber.Get(); }

    engine::Ref<Game::Saber::Saber> saber;
};

}  // namespace Orvo::Game::Saber
