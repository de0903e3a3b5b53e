#pragma once

#include <string_view>

#include "diagnostics/logging/LogSink.h"

namespace Brightforge::Logging {

// Echoes every event to the engine log behind BFZLogTag: Error and Fatal as errors, Warning
// as a warning, the rest as plain messages; the message is rendered with strings quoted.
// The echo comes back into the structured logger's engine hook on the same thread, which
// drops it by its tag. Holds no lock.
class EngineConsoleLogSink : public LogSink {
public:
    static const std::string_view BFZLogTag;

    void Emit(const LogEvent& event) override;
};

}  // namespace Brightforge::Logging
