#pragma once

#include <array>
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

// Turns log calls into events and fans them out to its sinks. Built once by
// `LogPipeline::Builder` and immutable afterwards, so it may be used from any thread. No
// lock of the pipeline is held while a sink or enricher runs.
class LogPipeline {
    struct Route {
        std::unique_ptr<LogSink> sink;
        LogLevel minimum;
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
        std::unique_ptr<LogPipeline> Build();

    private:
        LogLevel minimum_ = LogLevel::Information;
        LogClock clock_ = LocalNow;
        std::vector<std::unique_ptr<LogEnricher>> enrichers_;
        std::vector<Route> routes_;
    };

    explicit LogPipeline(Key) {}

    bool IsEnabled(LogLevel level) const { return level >= minimum_; }
    LogLevel MinimumLevel() const { return minimum_; }

    // Never throws: a failing sink is reported on standard error and the others still run.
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

    LogLevel minimum_ = LogLevel::Information;
    LogClock clock_;
    std::vector<std::unique_ptr<LogEnricher>> enrichers_;
    std::vector<Route> routes_;
};

}  // namespace Brightforge::Logging
