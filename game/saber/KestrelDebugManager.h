#pragma once

#include "engine/core/Event.h"

namespace Kestrel::Debug {

// The cheat menu's static debug events (the menu itself is not built): raised when its
// "Cycle Saber Blade" and "Cycle Saber Idle Position" buttons are pressed.
class KestrelDebugManager {
public:
    static inline engine::Event<> OnCycleBlade;
    static inline engine::Event<> OnCycleSaberIdlePosition;
};

}  // namespace Kestrel::Debug
