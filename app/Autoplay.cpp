/*
 * Builds a fixed list of steps in the constructor and plays them in order against the running
 * game: each step is polled between frames until its condition holds, then its answer is traced
 * and its action injects touches. Event subscriptions set the flags and keep the saved document
 * that later conditions read. An answer may set a failure status, which stops the run before that
 * step acts. The frame callback is stored before the first step, since a tap advances the game by
 * itself.
 */
#include "app/Autoplay.h"

#include "app/AutoplayReading.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIView.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"
#include "game/slice/level/SliceGameController.h"

// The view on top of the persistent canvas, when it has finished opening.
UIView* Autoplay::OpenScreen() {
    Orvo::UI::UIManager* ui = Orvo::UI::UIManager::Instance();
    ScreenManager* stack = ui ? ui->ScreenManager() : nullptr;
    auto* view = stack ? dynamic_cast<UIView*>(stack->CurrentView()) : nullptr;
    return view && view->HasFinishedOpening() ? view : nullptr;
}

// A screen that is still opening counts as not open, so steps that wait on this do not tap into an
// opening animation.
bool Autoplay::ScreenIsOpen(const char* name) {
    UIView* view = OpenScreen();
    return view && view->Name() == name;
}

// Any autoplay value but Lose takes the win road. The options are held by reference and must
// outlive this object.
Autoplay::Autoplay(const RunOptions& options)
    : options(options),
      win(options.autoplay != AutoplayRoad::Lose),
      levelEventsBefore(AutoplayReading::LevelEvents().size()),
      gameInitialised(
          Orvo::Game::GameManager::OnGameInitialised.Subscribe([this] { ++gameInitialisedCount; })),
      levelEnd(Orvo::Game::Saber::SliceGameController::OnLevelEnd.Subscribe(
          [this](const auto&, bool wasBeaten, bool) {
              levelEnded = true;
              levelWon = wasBeaten;
          })),
      saved(SaveManager::OnSave.Subscribe([this](const std::string&) {
          // Saves made before the level ends are ignored; after it, each save replaces the last
          // copy.
          if (SaveManager* save = SaveManager::Instance(); save && levelEnded)
              savedAfterLevelEnd = save->AllData();
      })) {
    road.push_back(
        {"the game manager's OnGameInitialised", [this] { return gameInitialisedCount > 0; },
         [this] {
             return "initialised (raised " + std::to_string(gameInitialisedCount) + " time)";
         }});
    road.push_back({"the level-select screen", [] { return ScreenIsOpen("LevelSelectScreen"); },
                    [] { return std::string("LevelSelectScreen is open"); }});
    AddLevelSelectSteps();
    AddArmourySteps();
    AddWorkshopSteps();
    AddLevelSteps(false);
    AddPowerSteps();
    AddRideSteps();
    if (win) {
        AddLevelWonSteps();
    } else {
        AddLevelFailedSteps(true);
        AddLevelSteps(true);
        AddRideSteps();
        AddLevelFailedSteps(false);
    }
}

int Autoplay::Run(engine::Engine& engine, const std::function<bool()>& frame) {
    frame_ = &frame;
    for (std::size_t i = 0; i < road.size(); ++i) {
        const Step& step = road[i];
        const std::string number = "step " + std::to_string(i + 1) + ": ";
        // Tested only now, because an earlier step's answer may have decided it. A skipped step
        // neither answers nor acts.
        if (step.needed && !step.needed()) {
            Trace(number + "not needed: " + step.waitsFor);
            continue;
        }
        Trace(number + "waiting for " + step.waitsFor);
        // Unscaled time keeps the stall limit steady while the level slows its time scale.
        float start = engine::Time::unscaledTime();
        float progress = step.progress ? step.progress() : 0;
        while (!step.reached()) {
            // Only a new high restarts the clock: a wait begun at 10 s whose progress last rises
            // at 25 s stalls at 55 s, not 40 s.
            if (step.progress && step.progress() > progress) {
                progress = step.progress();
                start = engine::Time::unscaledTime();
            }
            if (step.each) step.each();
            // The frame runs last, so a quit or a stall ends the run without playing another one.
            if (engine.HasQuit() || engine::Time::unscaledTime() - start >= kStallSeconds ||
                !frame()) {
                UIView* open = OpenScreen();
                std::fprintf(stderr,
                             "[autoplay] stalled: waited %.1f s of game time for %s (open "
                             "screen: %s)\n",
                             engine::Time::unscaledTime() - start, step.waitsFor.c_str(),
                             open ? open->Name().c_str() : "none");
                return kStalled;
            }
        }
        Trace(number + step.answer());
        // Checked after the trace, so the unexpected answer is printed, and before the action, so
        // nothing more is tapped.
        if (status != 0) return status;
        if (step.act) step.act();
    }
    Trace(ending);
    return 0;
}

// A run that must end shows in the next step's wait.
void Autoplay::Step1Frame() {
    (void)(*frame_)();
}

void Autoplay::Tap(engine::Vector2 point) {
    engine::InputDriver::TouchDown(0, point);
    Step1Frame();
    engine::InputDriver::TouchUp(0, point);
    Step1Frame();
    // Noted after the release frame, so response windows count from the finished tap.
    tappedAtFrame = engine::Time::frameCount();
}

std::string Autoplay::RunLevelEvents() const {
    std::vector<std::string> events = AutoplayReading::LevelEvents();
    std::string joined;
    // With 5 events in the file at the start and 7 now, this joins those at indices 5 and 6.
    for (std::size_t i = levelEventsBefore; i < events.size(); ++i)
        joined += (joined.empty() ? "" : ", ") + events[i];
    return joined;
}

void Autoplay::AddLevelEventsStep(const std::string& end) {
    road.push_back({"the level events in the analytics file",
                    [this, end] { return RunLevelEvents().find(end) != std::string::npos; },
                    [this] {
                        std::string events = RunLevelEvents();
                        if (events.find("LevelStart") == std::string::npos)
                            return Unexpected("no LevelStart among " + events);
                        return "reported: " + events;
                    }});
}

// Returns the text so that an answer can fail and describe itself in one expression.
std::string Autoplay::Unexpected(const std::string& what) {
    status = kUnexpected;
    return "unexpected: " + what;
}

void Autoplay::Trace(const std::string& line) const {
    // Quiet silences the trace only; the stall message goes straight to standard error.
    if (options.quiet) return;
    std::printf("[autoplay] %s\n", line.c_str());
    std::fflush(stdout);  // in order with the game's lines on standard error
}
