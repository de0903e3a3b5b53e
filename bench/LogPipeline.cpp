// bench-deps: diagnostics_logging
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "diagnostics/logging/FileSink.h"
#include "diagnostics/logging/LogPipeline.h"
#include "diagnostics/logging/MessageTemplate.h"
#include "diagnostics/logging/Reflection.h"
#include "diagnostics/logging/StructuredLogger.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

using namespace Brightforge::Logging;

namespace {

// A run's three files (errors, info, verbose) in a scratch folder removed at exit.
struct RunFiles {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bf-bench-logs-" + std::to_string(::getpid()));
    std::unique_ptr<LogPipeline> pipeline;

    RunFiles() {
        std::filesystem::create_directories(dir);
        pipeline = LogPipeline::Builder()
                       .MinimumLevel(LogLevel::Verbose)
                       .WriteTo(std::make_unique<FileSink>(dir / "Errors.log"), LogLevel::Error)
                       .WriteTo(std::make_unique<FileSink>(dir / "Info.log"), LogLevel::Information)
                       .WriteTo(std::make_unique<FileSink>(dir / "Verbose.log"), LogLevel::Verbose)
                       .Build();
    }
    ~RunFiles() {
        pipeline.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

const LogPipeline& Pipeline() {
    static RunFiles files;
    return *files.pipeline;
}

// The shape of a captured engine message: escaped text plus the stack trace as the value.
void EngineMessages(benchmark::State& state) {
    const LogPipeline& pipeline = Pipeline();
    const std::string text =
        EscapeTemplateText("Saber {3} saved to slot 2") + "\r\nStack:\r\n{StackTrace}";
    const LogValue stack[] = {"SaberManager::Save()\nWorkshop::Done()\nEngine::Update()\n"};
    constexpr LogLevel levels[] = {LogLevel::Information, LogLevel::Warning, LogLevel::Error,
                                   LogLevel::Verbose};
    std::size_t i = 0;
    for (auto _ : state)
        pipeline.Write(levels[i++ % 4], text, stack);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EngineMessages)->Threads(1)->Threads(4)->UseRealTime();

void StructuredValues(benchmark::State& state) {
    const LogPipeline& pipeline = Pipeline();
    for (auto _ : state)
        pipeline.Information("Level {Level} of {Planet} ended with {Score} points in {Seconds} s",
                             12, "Mars", 48250, 93.5);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StructuredValues)->UseRealTime();

// A whole run's logger in a scratch data folder: each engine message goes through the hook,
// the three files and the echo back into the engine log (whose stack capture is included).
struct RunLogger {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bf-bench-run-" + std::to_string(::getpid()));
    std::unique_ptr<StructuredLogger> logger;

    RunLogger() {
        engine::Application::SetPersistentDataPath(dir.string());
        StructuredLogger::SetTraceSettings({STDERR_FILENO, std::nullopt});
        Reflection reflection;
        logger = std::make_unique<StructuredLogger>(LogConfig{"", true}, reflection);
    }
    ~RunLogger() {
        logger.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

// Single-threaded: messages of other threads would queue for a frame loop that never runs.
void EngineHook(benchmark::State& state) {
    engine::Debug::MarkMainThread();
    static RunLogger run;
    for (auto _ : state)
        engine::Debug::Log("Saber {3} saved to slot 2");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EngineHook)->UseRealTime();

}  // namespace
