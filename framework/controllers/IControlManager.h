#pragma once

namespace Orvo::Game {

class Controller;

// Knows the active controller of one kind. The slot is a plain stored handle that starts
// empty and reads empty once its controller is destroyed.
class IControlManager {
public:
    virtual ~IControlManager() = default;
    virtual Game::Controller* Controller() const = 0;
    virtual void SetController(Game::Controller* controller) = 0;
};

}  // namespace Orvo::Game
