/*
 * Renders each event behind a fixed tag, passes it to the engine log function for its level, and
 * enters the sink in the type catalogue.
 */
#include "diagnostics/logging/EngineConsoleLogSink.h"

#include <string>

#include "diagnostics/logging/LogMarkers.h"
#include "engine/core/Log.h"

namespace Brightforge::Logging {

const std::string_view EngineConsoleLogSink::BFZLogTag = "[BFZ]: ";

void EngineConsoleLogSink::Emit(const LogEvent& event) {
    // The tag has to come first in the text: it marks the echo for the engine hook, which would
    // otherwise take it for a new message.
    std::string text(BFZLogTag);
    event.RenderMessage({}, text);
    if (event.level >= LogLevel::Error)
        engine::Debug::LogError(text);
    else if (event.level == LogLevel::Warning)
        engine::Debug::LogWarning(text);
    else
        engine::Debug::Log(text);
}

}  // namespace Brightforge::Logging

// Named so the library's link options can keep this registration in every program.
extern "C" const bool bf_catalogued_EngineConsoleLogSink =
    Brightforge::Logging::TypeCatalogue::Instance()
        .Register<Brightforge::Logging::EngineConsoleLogSink>(
            "EngineConsoleLogSink", std::string(Brightforge::Logging::kLoggingModule))
        .With<Brightforge::Logging::LogSinkAttribute>()
        .Implements<Brightforge::Logging::LogSink>();
