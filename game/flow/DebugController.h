#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvo::DeveloperTools {

// Shell of the game's developer options: the two entry points the game manager uses. The
// developer-tools issue owns the options themselves.
class DebugController : public engine::Behaviour {
public:
    // Raised by the DPI slider with a new multiplier of the screen DPI.
    static inline engine::Event<float> OnMultiplyDPIReference;

    // Adds the game's entries to the developer panel; nothing to add in this shell.
    virtual void InitialiseDebugOptions() {}
};

}  // namespace Orvo::DeveloperTools
