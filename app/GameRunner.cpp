#include "app/GameRunner.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "assets/scenes/Scenes.h"
#include "diagnostics/logging/LoggingManager.h"
#include "diagnostics/logging/StructuredLogger.h"
#include "engine/config/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "framework/save/SaveManager.h"

namespace {

void Say(const RunOptions& options, const std::string& line) {
    if (!options.quiet) std::printf("[saber] %s\n", line.c_str());
}

void ConfigureApplication(const RunOptions& options) {
    using namespace engine;
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    Application::SetDevelopmentBuild(options.development);
    Resources::SetRoot(options.assetsDir);
    Settings::SetFile(options.assetsDir + "/settings.json");
    if (options.seed) Random::InitState(static_cast<int>(*options.seed));
    Debug::SetEcho(options.verbose ? Debug::Echo::Verbose
                   : options.quiet ? Debug::Echo::Off
                                   : Debug::Echo::Warnings);
    using Brightforge::Logging::LogLevel;
    Brightforge::Logging::StructuredLogger::SetTraceSettings(
        {STDERR_FILENO, options.verbose ? std::optional(LogLevel::Verbose)
                        : options.quiet ? std::nullopt
                                        : std::optional(LogLevel::Warning)});
}

// Loads the start scene, whose logging manager wakes first. From then on the logger's trace
// output is the terminal's copy of every engine message, so the engine's own echo (which
// covers the time before) stops; it stays on when no logger came up.
void LoadStartScene(engine::Engine& engine) {
    using engine::Debug;
    Debug::Echo echo = Debug::GetEcho();
    Debug::SetEcho(Debug::Echo::Off);
    engine::SceneManager::LoadScene(Scenes::kStartScene);
    engine.ApplyPendingSceneLoads();
    if (!Brightforge::Logging::LoggingManager::Logger()) Debug::SetEcho(echo);
}

std::string RunLogsFolder() {
    using Brightforge::Logging::StructuredLogger;
    auto folder = std::filesystem::path(engine::Application::persistentDataPath()) /
                  StructuredLogger::LogsDirectoryName / StructuredLogger::AppInstanceID();
    return folder.string();
}

std::string DescribeLoadedSave() {
    SaveManager* save = SaveManager::Instance();
    if (!save) return "no save manager in the start scene";
    if (save->AllData().empty()) return "no stored save: starting fresh";
    std::string keys;
    for (auto& [uuid, record] : save->AllData().items())
        keys += (keys.empty() ? "" : ", ") + uuid;
    return "loaded the stored save (" + keys + ")";
}

int FramesToRun(const RunOptions& options) {
    if (options.seconds) return static_cast<int>(*options.seconds / options.frameTime + 0.5f);
    return options.frames;
}

}  // namespace

int RunGame(const RunOptions& options) {
    ConfigureApplication(options);
    Say(options, "data folder: " + engine::Application::persistentDataPath());
    Scenes::RegisterAll();
    engine::Engine engine;
    LoadStartScene(engine);
    Say(options, "logs: " + RunLogsFolder());
    Say(options, std::string("start scene loaded: ") + engine::SceneManager::GetActiveScene().name);
    Say(options, "save: " + DescribeLoadedSave());

    int frames = FramesToRun(options);
    for (int i = 0; i < frames && !engine.HasQuit(); ++i)
        engine.Step(options.frameTime);
    Say(options, "ran " + std::to_string(engine::Time::frameCount()) + " frames (" +
                     std::to_string(engine::Time::unscaledTime()) + " s)");

    engine::Application::Quit();
    engine.Step(options.frameTime);
    Say(options, "quit: save written");
    return 0;
}
