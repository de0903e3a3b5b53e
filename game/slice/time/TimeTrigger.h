#pragma once

#include "engine/core/Component.h"

namespace Orvo::Game::GameTime {

// Marks its object as a slow-motion source while it is enabled.
class TimeTrigger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvo::Game::GameTime
