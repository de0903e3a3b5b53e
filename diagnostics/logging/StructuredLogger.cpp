#include "diagnostics/logging/StructuredLogger.h"

#include <atomic>
#include <mutex>

#include "diagnostics/logging/EngineConsoleLogSink.h"
#include "diagnostics/logging/Exceptions.h"
#include "diagnostics/logging/FileDescriptor.h"
#include "diagnostics/logging/FileSink.h"
#include "diagnostics/logging/FormattedException.h"
#include "diagnostics/logging/HttpLogSink.h"
#include "diagnostics/logging/LogMarkers.h"
#include "diagnostics/logging/LogSystemInfo.h"
#include "diagnostics/logging/OldRuns.h"
#include "diagnostics/logging/TextSinks.h"
#include "engine/core/Application.h"
#include "engine/core/Guid.h"

namespace Brightforge::Logging {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTimeNowFormat = "yyyy-MM-dd HH:mm:ss.fff zzz";

struct RunFile {
    std::string_view name;
    LogLevel minimum;
};
constexpr RunFile kRunFiles[] = {{"Errors.log", LogLevel::Error},
                                 {"Info.log", LogLevel::Information},
                                 {"Verbose.log", LogLevel::Verbose}};

// The logger holding the engine hooks, if any.
std::atomic<const StructuredLogger*> g_capturing{nullptr};

std::mutex& TraceLock() {
    static std::mutex lock;
    return lock;
}
TraceSettings& Trace() {
    static TraceSettings settings;
    return settings;
}

// What the exception chain writes for a FormattedException, copied inside the handler.
struct FormattedParts {
    std::string messageTemplate;
    std::vector<LogValue> values;
};

std::optional<FormattedParts> AsFormatted(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FormattedException& formatted) {
        return FormattedParts{formatted.MessageTemplate(), formatted.PropertyValues()};
    } catch (...) {
        return std::nullopt;
    }
}

// Creates one instance of every type marked with `Marker` as an `I`.
template <typename Marker, typename I>
std::vector<std::unique_ptr<I>> CreateMarked(IReflection& reflection,
                                             std::vector<std::string>& failed) {
    const AttributeType markers[] = {AttributeType::Of<Marker>()};
    std::vector<std::unique_ptr<I>> created;
    for (const TypeInfo* type : reflection.FindTypesMarkedByAttributes(markers)) {
        if (auto instance = type->CreateAs<I>())
            created.push_back(std::move(instance));
        else
            failed.push_back(type->Name());
    }
    return created;
}

// A failing sink is reported on the trace output, as an error: only when the trace shows
// errors, and never through the pipeline it is part of.
FailureReport TraceFailureReport(const TraceSettings& trace) {
    if (!trace.minimum || *trace.minimum > LogLevel::Error) return [](std::string_view) {};
    return [fd = trace.fd](std::string_view what) {
        std::string line = "Log pipeline failure: ";
        line.append(what).append("\n");
        std::size_t written = 0;
        (void)WriteAll(fd, line, written);
    };
}

// Logs stay inside the real data folder: a link in their place is a failure.
void RefuseLink(const fs::path& folder) {
    if (fs::is_symlink(folder))
        throw fs::filesystem_error(
            "The logs folder is a link; logs are written only inside the "
            "data folder",
            folder, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

}  // namespace

std::string_view ToString(LogsDirectoryStatus status) {
    switch (status) {
        case LogsDirectoryStatus::Unknown:
            return "Unknown";
        case LogsDirectoryStatus::Created:
            return "Created";
        case LogsDirectoryStatus::Failed:
            return "Failed";
    }
    return "Unknown";
}

const std::string& StructuredLogger::AppInstanceID() {
    static const std::string id = engine::Guid::NewGuid().ToString();
    return id;
}

void StructuredLogger::SetTraceSettings(TraceSettings settings) {
    std::lock_guard lock(TraceLock());
    Trace() = settings;
}

TraceSettings StructuredLogger::GetTraceSettings() {
    std::lock_guard lock(TraceLock());
    return Trace();
}

StructuredLogger::StructuredLogger(const LogConfig& config, IReflection& reflection)
    : enableVerbose_(config.Verbose),
      globalLogsDirectoryPath_(fs::path(engine::Application::persistentDataPath()) /
                               LogsDirectoryName),
      logsDirectoryPath_(globalLogsDirectoryPath_ / AppInstanceID()) {
    CreateRunFolder();
    BuildPipeline(config, reflection);
    WriteStartupLines();
    LogSystemInfo(*this, logsDirectoryPath_ / SystemReportsPath).Output();
    DeleteOldRuns();
    SubscribeToEngine();
}

StructuredLogger::~StructuredLogger() {
    engineLog_.Reset();
    unhandledErrors_.Reset();
    const StructuredLogger* self = this;
    g_capturing.compare_exchange_strong(self, nullptr);
}

void StructuredLogger::CreateRunFolder() {
    try {
        RefuseLink(globalLogsDirectoryPath_);
        if (!fs::exists(globalLogsDirectoryPath_)) fs::create_directory(globalLogsDirectoryPath_);
        RefuseLink(logsDirectoryPath_);
        if (!fs::exists(logsDirectoryPath_)) fs::create_directory(logsDirectoryPath_);
        logsDirectoryStatus_ = LogsDirectoryStatus::Created;
    } catch (...) {
        logsDirectoryStatus_ = LogsDirectoryStatus::Failed;
        logsDirectoryCreateException_ = std::current_exception();
    }
}

void StructuredLogger::BuildPipeline(const LogConfig& config, IReflection& reflection) {
    LogPipeline::Builder builder;
    if (enableVerbose_) builder.MinimumLevel(LogLevel::Verbose);

    TraceSettings trace = GetTraceSettings();
    if (trace.minimum) builder.WriteTo(std::make_unique<TraceSink>(trace.fd), *trace.minimum);
    builder.ReportFailuresTo(TraceFailureReport(trace));

    std::vector<std::string> uncreatable;
    for (auto& enricher : CreateMarked<LogEnricherAttribute, LogEnricher>(reflection, uncreatable))
        builder.Enrich(std::move(enricher));

    if (logsDirectoryStatus_ == LogsDirectoryStatus::Created) {
        for (const RunFile& file : kRunFiles) {
            fs::path path = logsDirectoryPath_ / file.name;
            try {
                builder.WriteTo(std::make_unique<FileSink>(path), file.minimum);
            } catch (...) {
                buildProblems_.push_back({std::current_exception(),
                                          "Failed to open log file {LogFilePath}", path.string()});
            }
        }
    }

    if (!config.LogPostUrl.empty()) {
        if (HttpLogSink::IsAcceptedAddress(config.LogPostUrl)) {
            engine::Debug::Log("Sending log messages via HTTP to " +
                               HttpLogSink::RedactedAddress(config.LogPostUrl));
            builder.WriteTo(std::make_unique<HttpLogSink>(config.LogPostUrl));
        } else {
            engine::Debug::LogWarning(
                "Log messages are not sent via HTTP: the configured address is not https.");
        }
    }

    for (auto& sink : CreateMarked<LogSinkAttribute, LogSink>(reflection, uncreatable))
        builder.WriteTo(std::move(sink));

    for (const std::string& name : uncreatable)
        buildProblems_.push_back({nullptr, "Cannot create the marked log type {TypeName}", name});
    logger_ = builder.Build();
}

void StructuredLogger::WriteStartupLines() {
    LogInfo("Application started at {TimeNow}",
            LogArgs(LogName{FormatTimestamp(LocalNow(), kTimeNowFormat)}));
    LogInfo("Logs directory status: {LogsDirectoryStatus}",
            LogArgs(LogName{std::string(ToString(logsDirectoryStatus_))}));
    if (logsDirectoryStatus_ == LogsDirectoryStatus::Failed)
        LogError(logsDirectoryCreateException_,
                 "Failed to create logs directory {LogsDirectoryPath}",
                 LogArgs(logsDirectoryPath_.string()));
    else
        LogInfo("Writing logs and reports to {LogsDirectoryPath}",
                LogArgs(logsDirectoryPath_.string()));
    LogInfo(enableVerbose_ ? "Verbose logging is enabled." : "Verbose logging is not enabled.");
    for (const Problem& problem : buildProblems_)
        LogError(problem.error, problem.messageTemplate, LogArgs(problem.value));
    buildProblems_.clear();
}

void StructuredLogger::DeleteOldRuns() {
    std::error_code ignored;
    if (fs::is_symlink(globalLogsDirectoryPath_, ignored)) {
        LogWarning("Old runs are not deleted: {GlobalLogsDirectoryPath} is a link",
                   LogArgs(globalLogsDirectoryPath_.string()));
        return;
    }
    try {
        Logging::DeleteOldRuns(globalLogsDirectoryPath_, AppInstanceID(),
                               fs::file_time_type::clock::now());
    } catch (...) {
        LogError(std::current_exception(), "Error deleting old log files.");
    }
}

void StructuredLogger::SubscribeToEngine() {
    const StructuredLogger* none = nullptr;
    if (!g_capturing.compare_exchange_strong(none, this)) {
        engine::Debug::LogWarning(
            "A structured logger already captures the engine log; this one does not subscribe.");
        return;
    }
    unhandledErrors_ = engine::Debug::unhandledException.Subscribe(
        [this](std::exception_ptr error, const std::string&) {
            LogError(error, "Unhandled error from promise.");
        });
    engineLog_ = engine::Debug::messageReceivedThreaded.Subscribe(
        [this](const std::string& text, const std::string& stackTrace, engine::LogType type) {
            OnEngineMessage(text, stackTrace, type);
        });
}

// Runs on the logging thread. The tag test comes first, before any lock: the engine echo
// re-enters here on the same thread and must end at once.
void StructuredLogger::OnEngineMessage(const std::string& text, const std::string& stackTrace,
                                       engine::LogType type) {
    if (std::string_view(text).starts_with(EngineConsoleLogSink::BFZLogTag)) return;
    std::string messageTemplate = EscapeTemplateText(text);
    messageTemplate += kEngineMessageSuffix;
    const LogValue values[] = {LogValue(stackTrace)};
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception:
            LogError(messageTemplate, values);
            break;
        case engine::LogType::Warning:
            LogWarning(messageTemplate, values);
            break;
        case engine::LogType::Log:
            LogInfo(messageTemplate, values);
            break;
    }
}

void StructuredLogger::Write(LogLevel level, std::string_view message,
                             std::span<const LogValue> args, const std::exception_ptr& ex) {
    logger_->Write(level, message, args,
                   ex ? std::optional<std::string>(ExceptionText(ex)) : std::nullopt);
}

void StructuredLogger::WriteExceptionChain(const std::exception_ptr& ex) {
    for (std::exception_ptr e = ex; e; e = InnerExceptionOf(e)) {
        if (std::optional<FormattedParts> formatted = AsFormatted(e)) {
            Write(LogLevel::Warning, "Exception ocurred\r\n" + formatted->messageTemplate,
                  formatted->values, e);
        } else {
            const LogValue values[] = {ExceptionMessage(e), ExceptionStructure(e)};
            Write(LogLevel::Warning,
                  "Exception ocurred: {ExceptionMessage}\r\nDetails:\r\n{@Exception}", values, e);
        }
    }
}

void StructuredLogger::LogError(std::string_view message, std::span<const LogValue> args) {
    Write(LogLevel::Error, message, args);
}

void StructuredLogger::LogError(std::exception_ptr ex, std::string_view message,
                                std::span<const LogValue> args) {
    Write(LogLevel::Error, message, args, ex);
    WriteExceptionChain(ex);
}

void StructuredLogger::LogInfo(std::string_view message, std::span<const LogValue> args) {
    Write(LogLevel::Information, message, args);
}

void StructuredLogger::LogWarning(std::string_view message, std::span<const LogValue> args) {
    Write(LogLevel::Warning, message, args);
}

void StructuredLogger::LogVerbose(std::string_view message, std::span<const LogValue> args) {
    Write(LogLevel::Verbose, message, args);
}

}  // namespace Brightforge::Logging
