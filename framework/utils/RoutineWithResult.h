#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Brightforge::Utils {

// Runs a routine on `owner` at once and keeps the last value it gave with co_yield.
// A caller waits with `co_await WaitUntil{[&] { return !r.routine.IsRunning(); }}` (or
// `r.Finished()`), then reads `result()`.
class RoutineWithResult {
public:
    RoutineWithResult(engine::Component& owner, engine::Routine target)
        : routine(owner.StartRoutine(std::move(target))) {}

    // Empty until the routine first produced a value.
    const std::any& result() const { return routine.Produced(); }
    engine::WaitUntil Finished() const {
        return engine::WaitUntil{[h = routine] { return !h.IsRunning(); }};
    }

    const engine::RoutineHandle routine;
};

}  // namespace Brightforge::Utils
