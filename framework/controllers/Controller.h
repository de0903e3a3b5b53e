#pragma once

#include "engine/core/Component.h"
#include "framework/controllers/IControlManager.h"

namespace Orvo::Game {

// A scene controller: it becomes the active controller of its control manager whenever it
// is enabled (the last one enabled wins) and clears the slot when it is disabled while it
// still holds it. Without a manager (none awake yet) enabling and disabling only subscribe
// and unsubscribe.
class Controller : public engine::Behaviour {
public:
    // The manager this controller registers with; null while there is none.
    virtual IControlManager* ControlManager() const = 0;
    // Overrides call the base.
    void OnEnable() override;
    void OnDisable() override;
    virtual void AssignCallbacks() = 0;
    virtual void UnassignCallbacks() = 0;

    void AssignManager();
    void UnassignManager();
};

}  // namespace Orvo::Game
