#include "diagnostics/logging/LogPipeline.h"

#include <cstdio>
#include <exception>

namespace Brightforge::Logging {
namespace {

// Last resort for failures inside the pipeline: the engine log may be one of the sinks.
void ReportFailure(const char* what) noexcept {
    std::fprintf(stderr, "Log pipeline failure: %s\n", what);
}

template <typename F>
void Guarded(F&& step) noexcept {
    try {
        step();
    } catch (const std::exception& e) {
        ReportFailure(e.what());
    } catch (...) {
        ReportFailure("unknown exception");
    }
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
    if (enricher) enrichers_.push_back(std::move(enricher));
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
    pipeline->enrichers_ = std::move(enrichers_);
    pipeline->routes_ = std::move(routes_);
    return pipeline;
}

void LogPipeline::Write(LogLevel level, std::string_view messageTemplate,
                        std::span<const LogValue> values,
                        std::optional<std::string> exception) const noexcept {
    if (!IsEnabled(level)) return;
    Guarded([&] {
        LogEvent event{
            clock_(), level, MessageTemplate::Parse(messageTemplate), {}, std::move(exception)};
        event.properties = event.messageTemplate.Bind(values);
        Dispatch(event);
    });
}

void LogPipeline::Dispatch(LogEvent& event) const {
    for (const auto& enricher : enrichers_)
        Guarded([&] { enricher->Enrich(event); });
    for (const auto& route : routes_)
        if (event.level >= route.minimum) Guarded([&] { route.sink->Emit(event); });
}

}  // namespace Brightforge::Logging
