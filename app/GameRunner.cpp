/*
 * Takes one set of run options through configuration, the start scene, the frame loop and the quit
 * save, and turns the outcome into an exit code. Settings are applied before the engine and the
 * scene exist, because loading already depends on them. One frame function serves both the
 * scripted player and the plain frame count, so both stop on the same signals. Codes 2, 3 and 4
 * stand for content, view and save failures; otherwise the scripted player's status, or 0, is
 * returned. Progress goes to standard output and can be silenced, while failures found here go to
 * standard error even in a quiet run.
 */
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
#include "engine/core/StopSignal.h"
#include "engine/core/Time.h"
#include "framework/save/SaveManager.h"
#include "game/content/ContentManager.h"
#include "game/flow/GameManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/UserData.h"

namespace {

void Say(const RunOptions& options, const std::string& line) {
    if (options.quiet) return;
    std::printf("[saber] %s\n", line.c_str());
    std::fflush(stdout);  // a reader of a pipe sees each line as it happens
}

// Has to run before the start scene loads: the scene's managers read the data folder, the assets
// and the log settings as they wake.
void ConfigureApplication(const RunOptions& options) {
    using namespace engine;
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    Application::SetDevelopmentBuild(options.development);
    Resources::SetRoot(options.assetsDir);
    Settings::SetFile(options.assetsDir + "/settings.json");
    // Without a seed the generator is left as it is; with one, the random draws start from the
    // same state in each run.
    if (options.seed) Random::InitState(static_cast<int>(*options.seed));
    // Verbose wins when both flags are set: the log is then echoed in full, although Say() still
    // drops its own lines.
    Debug::SetEcho(options.verbose ? Debug::Echo::Verbose
                   : options.quiet ? Debug::Echo::Off
                                   : Debug::Echo::Warnings);
    using Brightforge::Logging::LogLevel;
    // The trace goes to standard error, apart from the lines Say() prints on standard output. In a
    // quiet run no level is given, in place of a threshold.
    Brightforge::Logging::StructuredLogger::SetTraceSettings(
        {STDERR_FILENO, options.verbose ? std::optional(LogLevel::Verbose)
                        : options.quiet ? std::nullopt
                                        : std::optional(LogLevel::Warning)});
}

// Loads the start scene, whose logging manager wakes first; the scene hands the terminal copy
// of the log from the engine's echo to the logger's trace.
void LoadStartScene(engine::Engine& engine) {
    engine::SceneManager::LoadScene(Scenes::kStartScene);
    // LoadScene only queues the scene. Applying it here lets RunGame look at the managers and the
    // content before the first frame.
    engine.ApplyPendingSceneLoads();
}

// The instance ID gives each run its own folder under the logs directory.
std::string RunLogsFolder() {
    using Brightforge::Logging::StructuredLogger;
    auto folder = std::filesystem::path(engine::Application::persistentDataPath()) /
                  StructuredLogger::LogsDirectoryName / StructuredLogger::AppInstanceID();
    return folder.string();
}

std::string DescribeLoadedSave() {
    SaveManager* save = SaveManager::Instance();
    if (!save) return "no save manager in the start scene";
    // A save manager with an empty document is a normal first start, so it is told apart from a
    // missing manager.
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
    // A missing manager counts as a failed load.
    return content && !content->LoadFailed();
}

Orvo::Data::UserData* PlayerRecord() {
    auto* game = Orvo::Game::GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

// The record and the wallet may need some frames to load, so the frame loop polls this. A scene
// without a wallet is not held up by it.
bool PlayerRecordReady() {
    auto* record = PlayerRecord();
    auto* wallet = Orvo::Game::CurrencyManager::Instance();
    return record && record->IsDataLoaded() && (!wallet || wallet->IsInitialised());
}

std::vector<std::string> DescribePlayerRecord(Orvo::Data::UserData& record) {
    auto* game = Orvo::Game::GameManager::Instance();
    // `game` is used without a check: the caller comes here only after PlayerRecordReady(), which
    // needs the manager.
    auto* level = game->CurrentLevel();
    std::string currencies, powers;
    // A list that was never saved is read as an empty one, which ends up as "none" in the output.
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

// Runs the game's quit path (unless the game quit already) and reports whether the store took
// the quit save; `savedAtQuit` was set by a save stored once the quit was asked for.
int Quit(const RunOptions& options, engine::Engine& engine, const bool& savedAtQuit) {
    if (!engine.HasQuit()) {
        engine::Application::Quit();
        // Quit() only asks; this step lets the engine carry it out. A save made during it sets the
        // flag that `savedAtQuit` refers to, which is why the parameter is a reference: a copy
        // would still hold the old value below.
        engine.Step(options.frameTime);
    }
    SaveManager* save = SaveManager::Instance();
    // With clearOnQuit an absent quit save is the intended result, so it counts as success.
    if (savedAtQuit || (save && save->clearOnQuit)) {
        Say(options, savedAtQuit ? "quit: save written" : "quit: save cleared");
        return 0;
    }
    // The manager is tested first because the other two cases read from it.
    std::string why = !save                         ? "there is no save manager"
                      : save->SaveProblem().empty() ? "the quit did not save"
                                                    : save->SaveProblem();
    std::fprintf(stderr, "[saber] error: quit: the save was not written: %s\n", why.c_str());
    return 4;
}

int FramesToRun(const RunOptions& options) {
    // Adding 0.5 rounds to the nearest frame: 2.5 s at 1/60 s is 150 frames, even if the float
    // division lands just under 150.
    if (options.seconds) return static_cast<int>(*options.seconds / options.frameTime + 0.5f);
    return options.frames;
}

}  // namespace

int RunGame(const RunOptions& options) {
    // Watching starts before the slow loading, so a stop asked for meanwhile is seen at the first
    // frame.
    engine::StopSignal::Watch();
    bool savedAtQuit = false;
    auto saves = SaveManager::OnSave.Subscribe([&](const std::string&) {
        // Saves during play leave the flag false, since no quit is requested yet. Once set it
        // stays set, so a later save cannot undo it.
        savedAtQuit = savedAtQuit || engine::Application::IsQuitRequested();
    });
    ConfigureApplication(options);
    Scenes::RegisterAll();
    RegisterStandInPowerKinds();
    engine::Engine engine;
    ViewRunner view(options.view, options.frameTime);
    Say(options, view.Describe());
    view.ReportErrors();
    // Leaves before a scene is loaded, so there is nothing to save and Quit() is not called.
    if (!view.ready()) return 3;
    Say(options, "data folder: " + engine::Application::persistentDataPath());
    StartUpTrace startUp([&](const std::string& line) { Say(options, line); });
    LoadStartScene(engine);
    // Checked only after the scene load, because the logging manager wakes there; a missing folder
    // is reported and does not stop the run.
    if (std::filesystem::is_directory(RunLogsFolder()))
        Say(options, "logs: " + RunLogsFolder());
    else
        Say(options, "no log files for this run: " + RunLogsFolder() + " does not exist");
    if (!ContentLoaded()) {
        std::fprintf(stderr,
                     "[saber] error: the built-in content in %s/Resources/Content could not be "
                     "loaded (the errors above name the file and what was expected); the game "
                     "cannot start\n",
                     options.assetsDir.c_str());
        // Returns without Quit(), so a game whose content did not load makes no quit save here.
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
    // One frame of the run; false once the window has been closed or a polite stop was asked.
    auto frame = [&] {
        // The stop signal is tested first, so the view does no more work once a stop has been
        // asked for.
        if (engine::StopSignal::Requested() || !view.BeforeFrame()) return false;
        engine.Step(options.frameTime);
        view.AfterFrame();
        startUp.ShowDisplay();
        // Placed before the block that builds the saber on purpose: a saber built in frame 10 is
        // described in frame 11. With the blocks swapped, both would fall in the same frame.
        if (saber && !saberDescribed) {
            Say(options, DescribeSaber(*saber));  // a frame after the ignition
            saberDescribed = true;
        }
        // Runs once, in the first frame where the record is ready, which need not be the first
        // frame of the run.
        if (!described && PlayerRecordReady()) {
            for (const std::string& line : DescribePlayerRecord(*PlayerRecord()))
                Say(options, line);
            described = true;
            saber = BuildStartUpSaber();
        }
        return true;
    };
    int status = 0;
    if (options.autoplay != AutoplayRoad::None) {
        // The scripted player gets the same frame function and decides itself how long to go on;
        // the frame count is not used.
        status = Autoplay(options).Run(engine, frame);
    } else {
        int frames = view.FramesToRun(FramesToRun(options));
        // The work is done by frame() in the condition, so the body is empty. HasQuit() comes
        // first, so no frame is run after the game has quit by itself.
        for (int i = 0; i < frames && !engine.HasQuit() && frame(); ++i) {
        }
    }
    Say(options, "ran " + std::to_string(engine::Time::frameCount()) + " frames (" +
                     std::to_string(engine::Time::unscaledTime()) + " s)");
    // A stop by signal still goes through the view's finish and the quit save below, and does not
    // change the exit code.
    if (engine::StopSignal::Requested())
        Say(options, "stopping on signal " + std::to_string(engine::StopSignal::Number()));
    // The result is kept until after Quit(), so a view failure does not prevent the save.
    const bool shown = view.Finish();
    int quit = Quit(options, engine, savedAtQuit);
    // A lost save outranks the rest: 4 hides both a view failure and the scripted player's status,
    // and a view failure (3) hides that status in turn.
    if (quit != 0) return quit;
    return shown ? status : 3;
}
