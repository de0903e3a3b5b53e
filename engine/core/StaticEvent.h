#pragma once

#include "engine/core/Event.h"
#include "engine/core/ResetHooks.h"

namespace engine {

// An Event for a static member (a notification shared by every instance of a class). It
// registers a reset hook that drops its handlers, so the test fixture starts each test with
// none. Declare it `static inline`.
template <typename... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() {
        AddResetHook([this] { this->Clear(); });
    }
};

}  // namespace engine
