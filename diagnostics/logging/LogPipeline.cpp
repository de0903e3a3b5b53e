#include "diagnostics/logging/LogPipeline.h"

#include <cstdio>
#include <exception>

namespace Brightforge::Logging {
namespace {

void ReportToStandardError(std::string_view what) {
    std::fprintf(stderr, "Log pipeline failure: %.*s\n", static_cast<int>(what.size()),
                 what.data());
}

}  // namespace

LogPipeline::Builder& LogPipeline::Builder::MinimumLevel(LogLevel level) {
    minimum_ = level;
    return *this;
}

LogPipeline::Builder& LogPipeline::Builder::Clock(LogClock clock) {
    clock_ = std::move(clock);
    return *this;
}

LogPipeline::Builder& LogPipeline::Builder::Enrich(std::unique_ptr<LogEnricher> enricher) {
    if (enricher) enrichers_.push_back({std::move(enricher)});
    return *this;
}

LogPipeline::Builder& LogPipeline::Builder::ReportFailuresTo(FailureReport report) {
    report_ = std::move(report);
    return *this;
}

LogPipeline::Builder& LogPipeline::Builder::WriteTo(std::unique_ptr<LogSink> sink,
                                                    LogLevel minimum) {
    if (sink) routes_.push_back({std::move(sink), minimum});
    return *this;
}

std::unique_ptr<LogPipeline> LogPipeline::Builder::Build() {
    auto pipeline = std::make_unique<LogPipeline>(Key{});
    pipeline->minimum_ = minimum_;
    pipeline->clock_ = clock_ ? std::move(clock_) : LogClock(LocalNow);
    pipeline->report_ = report_ ? std::move(report_) : FailureReport(ReportToStandardError);
    pipeline->enrichers_ = std::move(enrichers_);
    pipeline->routes_ = std::move(routes_);
    return pipeline;
}

template <typename F>
void LogPipeline::Guarded(F&& step, std::atomic<bool>& reported) const noexcept {
    auto report = [&](const char* what) noexcept {
        if (reported.exchange(true)) return;
        try {
            report_(what);
        } catch (...) {
        }
    };
    try {
        step();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
}

void LogPipeline::Write(LogLevel level, std::string_view messageTemplate,
                        std::span<const LogValue> values,
                        std::optional<std::string> exception) const noexcept {
    if (!IsEnabled(level)) return;
    Guarded(
        [&] {
            LogEvent event{
                clock_(), level, MessageTemplate::Parse(messageTemplate), {}, std::move(exception)};
            event.properties = event.messageTemplate.Bind(values);
            Dispatch(event);
        },
        *writeReported_);
}

void LogPipeline::Dispatch(LogEvent& event) const {
    for (const auto& step : enrichers_)
        Guarded([&] { step.enricher->Enrich(event); }, *step.reported);
    for (const auto& route : routes_)
        if (event.level >= route.minimum)
            Guarded([&] { route.sink->Emit(event); }, *route.reported);
}

}  // namespace Brightforge::Logging
