#pragma once

#include "diagnostics/logging/LogEvent.h"

namespace Brightforge::Logging {

// Receives every event its pipeline lets through. `Emit` is called from any thread, also
// concurrently: a sink guards its own state with its own lock, which it never holds across
// a call into the engine log. A sink may throw; the pipeline reports it and goes on.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Emit(const LogEvent& event) = 0;
};

// Adds properties to each event before the sinks see it. Called from any thread, also
// concurrently, in the order the enrichers were added.
class LogEnricher {
public:
    virtual ~LogEnricher() = default;
    virtual void Enrich(LogEvent& event) = 0;
};

}  // namespace Brightforge::Logging
