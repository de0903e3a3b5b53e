#pragma once

#include "engine/core/Component.h"

namespace Orvo::Input {

// Makes the saber follow the player's finger in levels (not built: the saber only holds it).
class SaberMovement : public engine::Behaviour {};

}  // namespace Orvo::Input
