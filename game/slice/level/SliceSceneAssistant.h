#pragma once

#include "engine/core/Component.h"

namespace Orvo::Utils {

// Marks a level scene for the authoring tools; it does nothing in play.
class SliceSceneAssistant : public engine::Behaviour {};

}  // namespace Orvo::Utils
