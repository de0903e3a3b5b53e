#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/logging/LogValue.h"
#include "diagnostics/logging/MessageTemplate.h"
#include "diagnostics/logging/Timestamp.h"

namespace Brightforge::Logging {

enum class LogLevel { Verbose = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, Fatal = 5 };

// "Verbose", "Debug", "Information", "Warning", "Error", "Fatal".
std::string_view LevelName(LogLevel level);
// "VRB", "DBG", "INF", "WRN", "ERR", "FTL".
std::string_view LevelShortName(LogLevel level);

// One log event. Properties keep the order they were added in; names are unique.
struct LogEvent {
    Timestamp timestamp;
    LogLevel level = LogLevel::Information;
    MessageTemplate messageTemplate;
    std::vector<LogProperty> properties;
    std::optional<std::string> exception;  // the exception's full text

    const LogValue* FindProperty(std::string_view name) const;
    // Adds the property unless one of that name exists; returns whether it was added.
    bool AddPropertyIfAbsent(std::string name, LogValue value);

    void RenderMessage(ValueFormat format, std::string& out) const;
    std::string RenderMessage(ValueFormat format = {}) const;
};

}  // namespace Brightforge::Logging
