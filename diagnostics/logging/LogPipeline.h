#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/logging/LogEvent.h"
#include "diagnostics/logging/LogSink.h"

namespace Brightforge::Logging {

using LogClock = std::function<Timestamp()>;
// Receives the text of a failure inside the pipeline (a sink or enricher that threw). It must
// not log through the pipeline.
using FailureReport = std::function<void(std::string_view)>;

// Turns log calls into events and fans them out to its sinks. Built once by
// `LogPipeline::Builder` and immutable afterwards, so it may be used from any thread. No
// lock of the pipeline is held while a sink or enricher runs.
class LogPipeline {
    // Set once a step's first failure has been reported.
    using Reported = std::unique_ptr<std::atomic<bool>>;
    struct Route {
        std::unique_ptr<LogSink> sink;
        LogLevel minimum;
        Reported reported = std::make_unique<std::atomic<bool>>(false);
    };
    struct Enrichment {
        std::unique_ptr<LogEnricher> enricher;
        Reported reported = std::make_unique<std::atomic<bool>>(false);
    };
    struct Key {
        explicit Key() = default;
    };

public:
    class Builder {
    public:
        // Events below this level are discarded before anything is parsed (default
        // Information).
        Builder& MinimumLevel(LogLevel level);
        Builder& Clock(LogClock clock);
        Builder& Enrich(std::unique_ptr<LogEnricher> enricher);
        // The sink receives the events at or above both `minimum` and the pipeline's level.
        Builder& WriteTo(std::unique_ptr<LogSink> sink, LogLevel minimum = LogLevel::Verbose);
        // Where failures go (default: standard error); each sink's and enricher's first
        // failure is reported, later ones are not.
        Builder& ReportFailuresTo(FailureReport report);
        std::unique_ptr<LogPipeline> Build();

    private:
        LogLevel minimum_ = LogLevel::Information;
        LogClock clock_ = LocalNow;
        FailureReport report_;
        std::vector<Enrichment> enrichers_;
        std::vector<Route> routes_;
    };

    explicit LogPipeline(Key) {}

    bool IsEnabled(LogLevel level) const { return level >= minimum_; }
    LogLevel MinimumLevel() const { return minimum_; }

    // Never throws: a failing sink is reported (once per sink) and the others still run.
    void Write(LogLevel level, std::string_view messageTemplate,
               std::span<const LogValue> values = {},
               std::optional<std::string> exception = std::nullopt) const noexcept;

    template <typename... Args>
    void Verbose(std::string_view messageTemplate, Args&&... args) const {
        WriteValues(LogLevel::Verbose, messageTemplate, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void Debug(std::string_view messageTemplate, Args&&... args) const {
        WriteValues(LogLevel::Debug, messageTemplate, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void Information(std::string_view messageTemplate, Args&&... args) const {
        WriteValues(LogLevel::Information, messageTemplate, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void Warning(std::string_view messageTemplate, Args&&... args) const {
        WriteValues(LogLevel::Warning, messageTemplate, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void Error(std::string_view messageTemplate, Args&&... args) const {
        WriteValues(LogLevel::Error, messageTemplate, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void Fatal(std::string_view messageTemplate, Args&&... args) const {
        WriteValues(LogLevel::Fatal, messageTemplate, std::forward<Args>(args)...);
    }

private:
    template <typename... Args>
    void WriteValues(LogLevel level, std::string_view messageTemplate, Args&&... args) const {
        if (!IsEnabled(level)) return;
        std::array<LogValue, sizeof...(Args)> values{LogValue(std::forward<Args>(args))...};
        Write(level, messageTemplate, values);
    }

    void Dispatch(LogEvent& event) const;

    // Runs `step`, reporting its first failure through `reported`.
    template <typename F>
    void Guarded(F&& step, std::atomic<bool>& reported) const noexcept;

    LogLevel minimum_ = LogLevel::Information;
    LogClock clock_;
    FailureReport report_;
    Reported writeReported_ = std::make_unique<std::atomic<bool>>(false);
    std::vector<Enrichment> enrichers_;
    std::vector<Route> routes_;
};

}  // namespace Brightforge::Logging
