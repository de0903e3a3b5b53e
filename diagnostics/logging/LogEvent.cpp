#include "diagnostics/logging/LogEvent.h"

namespace Brightforge::Logging {

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose:
            return "Verbose";
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Information:
            return "Information";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Fatal:
            return "Fatal";
    }
    return "Unknown";
}

std::string_view LevelShortName(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose:
            return "VRB";
        case LogLevel::Debug:
            return "DBG";
        case LogLevel::Information:
            return "INF";
        case LogLevel::Warning:
            return "WRN";
        case LogLevel::Error:
            return "ERR";
        case LogLevel::Fatal:
            return "FTL";
    }
    return "UNK";
}

const LogValue* LogEvent::FindProperty(std::string_view name) const {
    return Logging::FindProperty(properties, name);
}

bool LogEvent::AddPropertyIfAbsent(std::string name, LogValue value) {
    if (FindProperty(name)) return false;
    properties.push_back({std::move(name), std::move(value)});
    return true;
}

void LogEvent::RenderMessage(ValueFormat format, std::string& out) const {
    messageTemplate.Render(properties, format, out);
}

std::string LogEvent::RenderMessage(ValueFormat format) const {
    std::string out;
    RenderMessage(format, out);
    return out;
}

}  // namespace Brightforge::Logging
