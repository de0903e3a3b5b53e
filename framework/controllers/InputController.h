#pragma once

#include "framework/controllers/Controller.h"

namespace Orvo::Input {

// Base of the controllers that turn touches into actions; they register with the input
// manager and ignore touches while `toggleInput` is off.
class InputController : public Game::Controller {
public:
    Game::IControlManager* ControlManager() const override;
    virtual void ToggleInput(bool on) { toggleInput = on; }

protected:
    bool toggleInput = true;
};

}  // namespace Orvo::Input
