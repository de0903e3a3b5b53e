#pragma once

#include "engine/core/Engine.h"

namespace engine::detail {

// State of a render facility that lives as long as the running engine (so every test starts
// from the defaults). Without an engine, a process-wide instance stands in.
template <typename T>
T& EngineLocal() {
    if (Engine::HasCurrent()) return Engine::Current().GetSubsystem<T>();
    static T standIn;
    return standIn;
}

}  // namespace engine::detail
