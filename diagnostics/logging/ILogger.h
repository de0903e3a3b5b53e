#pragma once

#include <array>
#include <exception>
#include <span>
#include <string_view>
#include <utility>

#include "diagnostics/logging/LogValue.h"

namespace Brightforge::Logging {

// The system's logging interface. `message` is a message template whose named placeholders
// bind to `args` in order of appearance; `ex` may be null. Callable from any thread.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void LogError(std::string_view message, std::span<const LogValue> args = {}) = 0;
    virtual void LogError(std::exception_ptr ex, std::string_view message,
                          std::span<const LogValue> args = {}) = 0;
    virtual void LogInfo(std::string_view message, std::span<const LogValue> args = {}) = 0;
    virtual void LogWarning(std::string_view message, std::span<const LogValue> args = {}) = 0;
    virtual void LogVerbose(std::string_view message, std::span<const LogValue> args = {}) = 0;
};

// Values for one call: logger.LogInfo("Saved {Slot}", LogArgs(slot)).
template <typename... T>
std::array<LogValue, sizeof...(T)> LogArgs(T&&... values) {
    return {LogValue(std::forward<T>(values))...};
}

}  // namespace Brightforge::Logging
