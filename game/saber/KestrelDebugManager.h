#pragma once

#include "engine/core/Event.h"

namespace Kestrel::Debug {

// The cheat menu's static debug events (the menu itself is not built): raised when its
// "Cycle Saber Blade" button is pressed.
class KestrelDebugManager {
public:
    static inline engine::Event<> OnCycleBlade;
};

}  // namespace Kestrel::Debug
