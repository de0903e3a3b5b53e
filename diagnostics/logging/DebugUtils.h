#pragma once

#include <exception>
#include <string_view>

namespace Brightforge::Logging {

// Wrappers of the engine log that honour the build and the developer settings' debug level:
// plain messages pass only at level All, warnings at WarningsAndErrors or All, both only
// when `CanLog()`; errors and exceptions always pass. Not wired to anything.
class DebugUtils {
public:
    // True in development builds (there is no editor).
    static bool CanLog();
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
};

}  // namespace Brightforge::Logging
