#pragma once

#include "engine/core/Component.h"

namespace Orvo::Game::Saber {

// The trigger on the saber that sends projectiles back (not built: the saber only switches
// it on and off).
class ProjectileReflector : public engine::Behaviour {};

}  // namespace Orvo::Game::Saber
