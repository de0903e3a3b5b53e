#pragma once

#include <iostream>
#include <mutex>
#include <ostream>

#include "diagnostics/logging/ILogger.h"

namespace Brightforge::Logging {

// An ILogger that prints each message as written, one line each, to a stream (standard
// output by default): "[Error]: " before errors, with the exception's full text on a second
// line for the form with an exception; "[Warning]: " before warnings; information and
// verbose messages plain. Values are not rendered into the message. Not wired to anything.
class DebugLogger : public ILogger {
public:
    explicit DebugLogger(std::ostream& out = std::cout) : out_(out) {}

    void LogError(std::string_view message, std::span<const LogValue> args = {}) override;
    void LogError(std::exception_ptr ex, std::string_view message,
                  std::span<const LogValue> args = {}) override;
    void LogInfo(std::string_view message, std::span<const LogValue> args = {}) override;
    void LogWarning(std::string_view message, std::span<const LogValue> args = {}) override;
    void LogVerbose(std::string_view message, std::span<const LogValue> args = {}) override;

private:
    void Line(std::string_view prefix, std::string_view message, std::string_view second = {});

    std::ostream& out_;
    std::mutex lock_;
};

// An ILogger over the engine log: errors as errors (the form with an exception adds
// "\r\nException:\r\n" and the exception's full text), warnings as warnings, information and
// verbose messages as plain messages. Values are not rendered. Not wired to anything.
class EngineConsoleLogger : public ILogger {
public:
    void LogError(std::string_view message, std::span<const LogValue> args = {}) override;
    void LogError(std::exception_ptr ex, std::string_view message,
                  std::span<const LogValue> args = {}) override;
    void LogInfo(std::string_view message, std::span<const LogValue> args = {}) override;
    void LogWarning(std::string_view message, std::span<const LogValue> args = {}) override;
    void LogVerbose(std::string_view message, std::span<const LogValue> args = {}) override;
};

}  // namespace Brightforge::Logging
