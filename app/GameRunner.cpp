#include "app/GameRunner.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/StandInPowers.h"
#include "app/StartUpSaber.h"
#include "app/StartUpTrace.h"
#include "app/ViewRunner.h"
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
#include "game/content/ContentManager.h"
#include "game/flow/GameManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/UserData.h"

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

// The game cannot start on content that did not load; the errors logged while loading
// name the file, the path in it and what was expected.
bool ContentLoaded() {
    auto* content = Orvo::Game::ContentManager::Instance();
    return content && !content->LoadFailed();
}

Orvo::Data::UserData* PlayerRecord() {
    auto* game = Orvo::Game::GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

bool PlayerRecordReady() {
    auto* record = PlayerRecord();
    auto* wallet = Orvo::Game::CurrencyManager::Instance();
    return record && record->IsDataLoaded() && (!wallet || wallet->IsInitialised());
}

std::vector<std::string> DescribePlayerRecord(Orvo::Data::UserData& record) {
    auto* game = Orvo::Game::GameManager::Instance();
    auto* level = game->CurrentLevel();
    std::string currencies, powers;
    for (const auto& c :
         record.CurrencySaveData().value_or(Orvo::Data::UserData::CurrencyRecords{}))
        currencies +=
            (currencies.empty() ? "" : ", ") + c.CurrencyID() + " " + std::to_string(c.Amount);
    for (const auto& p : record.PowerSaveDataList().value_or(Orvo::Data::UserData::PowerRecords{}))
        powers += (powers.empty() ? "" : ", ") + p.id + " " + std::to_string(p.Charges()) +
                  " charges" + (p.Unlocked() ? " (unlocked)" : " (locked)");
    int slots = record.SaberInventory() ? static_cast<int>(record.SaberInventory()->size()) : 0;
    auto* parts = game->ContentManager()->PartsLibrary();
    return {
        "player record: version " + record.AppVersion() + ", session " +
            std::to_string(record.SessionCount()),
        "level progress: " + std::to_string(record.LevelProgress()) + " completed, current level " +
            (level ? level->Id() : std::string("none")) + ", " +
            std::to_string(record.TotalLevelAttempts()) + " attempts",
        "currencies: " + (currencies.empty() ? std::string("none") : currencies),
        "powers: " + (powers.empty() ? std::string("none") : powers),
        "sabers: " + std::to_string(record.SaberInventoryCount()) + " in " + std::to_string(slots) +
            " slots, equipped slot " + std::to_string(record.EquippedSaberIndex()),
        "unlocked parts: " + std::to_string(record.TotalPartsUnlocked()) + " of " +
            std::to_string(parts ? parts->TotalPartsCount() : 0),
    };
}

int FramesToRun(const RunOptions& options) {
    if (options.seconds) return static_cast<int>(*options.seconds / options.frameTime + 0.5f);
    return options.frames;
}

}  // namespace

int RunGame(const RunOptions& options) {
    ConfigureApplication(options);
    Scenes::RegisterAll();
    RegisterStandInPowerKinds();
    engine::Engine engine;
    ViewRunner view(options.view, options.frameTime);
    Say(options, view.Describe());
    view.ReportErrors();
    if (!view.ready()) return 3;
    Say(options, "data folder: " + engine::Application::persistentDataPath());
    StartUpTrace startUp([&](const std::string& line) { Say(options, line); });
    LoadStartScene(engine);
    Say(options, "logs: " + RunLogsFolder());
    if (!ContentLoaded()) {
        std::fprintf(stderr,
                     "[saber] error: the built-in content in %s/Resources/Content could not be "
                     "loaded (the errors above name the file and what was expected); the game "
                     "cannot start\n",
                     options.assetsDir.c_str());
        return 2;
    }
    Scenes::CheckContentScenes();
    Say(options, std::string("start scene loaded: ") + engine::SceneManager::GetActiveScene().name);
    Say(options, "save: " + DescribeLoadedSave());
    startUp.SceneLoaded();
    // The platform reports a resume when the application comes to the front at launch.
    engine.SendApplicationPause(false);

    bool described = false;
    std::optional<StartUpSaber> saber;
    bool saberDescribed = false;
    // One frame of the run; false once the window has been closed.
    auto frame = [&] {
        if (!view.BeforeFrame()) return false;
        engine.Step(options.frameTime);
        view.AfterFrame();
        startUp.ShowDisplay();
        if (saber && !saberDescribed) {
            Say(options, DescribeSaber(*saber));  // a frame after the ignition
            saberDescribed = true;
        }
        if (!described && PlayerRecordReady()) {
            for (const std::string& line : DescribePlayerRecord(*PlayerRecord()))
                Say(options, line);
            described = true;
            saber = BuildStartUpSaber();
        }
        return true;
    };
    int status = 0;
    if (options.autoplay) {
        status = Autoplay(options).Run(engine, frame);
    } else {
        int frames = view.FramesToRun(FramesToRun(options));
        for (int i = 0; i < frames && !engine.HasQuit() && frame(); ++i) {
        }
    }
    Say(options, "ran " + std::to_string(engine::Time::frameCount()) + " frames (" +
                     std::to_string(engine::Time::unscaledTime()) + " s)");
    const bool shown = view.Finish();

    engine::Application::Quit();
    engine.Step(options.frameTime);
    Say(options, "quit: save written");
    return shown ? status : 3;
}
