#pragma once

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "diagnostics/logging/ILogger.h"
#include "diagnostics/logging/LogConfig.h"
#include "diagnostics/logging/LogPipeline.h"
#include "diagnostics/logging/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace Brightforge::Logging {

enum class LogsDirectoryStatus { Unknown = 0, Created = 1, Failed = 2 };

std::string_view ToString(LogsDirectoryStatus status);

// Where a logger's trace output goes and the least level it shows; nullopt shows nothing.
// Read when a logger is built. A sink that fails is reported there once, as an error (shown
// when the trace shows errors).
struct TraceSettings {
    int fd = STDERR_FILENO;
    std::optional<LogLevel> minimum = LogLevel::Verbose;
};

// Captures every engine log message of the run, on whichever thread it was logged, and
// writes it with its own events to the run's three files ("Errors.log", "Info.log",
// "Verbose.log" under <persistent data>/Logs/<run id>/), the trace output, the marked sinks
// (the engine echo behind "[BFZ]: ") and, when configured, the HTTP sink. Each event has
// reached its files when the logging call returns.
//
// Construction, in order: run folder; pipeline (trace, marked enrichers, the three files,
// HTTP, marked sinks); start-up lines; the start-up system report; deletion of old runs;
// the engine's unhandled-error and log hooks. When <persistent data>/Logs (or the run
// folder) is a link, the run folder is not made (status Failed) and old runs are not
// deleted (a warning), so nothing outside the data folder is written or removed. Messages
// logged before the hooks are missing
// from the files. Only one logger at a time holds the hooks: a later one is refused with a
// warning and logs only its own calls. Destruction releases the hooks.
class StructuredLogger : public ILogger {
public:
    static constexpr std::string_view LogsDirectoryName = "Logs";
    static constexpr std::string_view SystemReportsPath = "System";
    static constexpr std::string_view kEngineMessageSuffix = "\r\nStack:\r\n{StackTrace}";

    // This run's identifier: a version 4 GUID made once per process, in lower case.
    static const std::string& AppInstanceID();
    static void SetTraceSettings(TraceSettings settings);
    static TraceSettings GetTraceSettings();

    StructuredLogger(const LogConfig& config, IReflection& reflection);
    ~StructuredLogger() override;
    StructuredLogger(const StructuredLogger&) = delete;
    StructuredLogger& operator=(const StructuredLogger&) = delete;

    void LogError(std::string_view message, std::span<const LogValue> args = {}) override;
    // The Error event carries `ex`; a Warning event follows for it and each inner exception.
    void LogError(std::exception_ptr ex, std::string_view message,
                  std::span<const LogValue> args = {}) override;
    void LogInfo(std::string_view message, std::span<const LogValue> args = {}) override;
    void LogWarning(std::string_view message, std::span<const LogValue> args = {}) override;
    void LogVerbose(std::string_view message, std::span<const LogValue> args = {}) override;

    bool EnableVerbose() const { return enableVerbose_; }
    LogsDirectoryStatus logsDirectoryStatus() const { return logsDirectoryStatus_; }
    std::exception_ptr logsDirectoryCreateException() const {
        return logsDirectoryCreateException_;
    }
    const std::filesystem::path& GlobalLogsDirectoryPath() const {
        return globalLogsDirectoryPath_;
    }
    const std::filesystem::path& LogsDirectoryPath() const { return logsDirectoryPath_; }
    bool IsCapturingEngineLog() const { return engineLog_.Connected(); }

private:
    struct Problem {
        std::exception_ptr error;
        std::string messageTemplate;
        std::string value;
    };

    void CreateRunFolder();
    void BuildPipeline(const LogConfig& config, IReflection& reflection);
    void WriteStartupLines();
    void DeleteOldRuns();
    void SubscribeToEngine();
    void OnEngineMessage(const std::string& text, const std::string& stackTrace,
                         engine::LogType type);
    void Write(LogLevel level, std::string_view message, std::span<const LogValue> args,
               const std::exception_ptr& ex = nullptr);
    void WriteExceptionChain(const std::exception_ptr& ex);

    bool enableVerbose_ = false;
    LogsDirectoryStatus logsDirectoryStatus_ = LogsDirectoryStatus::Unknown;
    std::exception_ptr logsDirectoryCreateException_;
    std::filesystem::path globalLogsDirectoryPath_;
    std::filesystem::path logsDirectoryPath_;
    std::unique_ptr<LogPipeline> logger_;
    std::vector<Problem> buildProblems_;  // reported once the pipeline exists
    engine::Subscription unhandledErrors_;
    engine::Subscription engineLog_;
};

}  // namespace Brightforge::Logging
