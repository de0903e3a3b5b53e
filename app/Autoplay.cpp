#include "app/Autoplay.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIView.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"

// The view on top of the persistent canvas, when it has finished opening.
UIView* Autoplay::OpenScreen() {
    Orvo::UI::UIManager* ui = Orvo::UI::UIManager::Instance();
    ScreenManager* stack = ui ? ui->ScreenManager() : nullptr;
    auto* view = stack ? dynamic_cast<UIView*>(stack->CurrentView()) : nullptr;
    return view && view->HasFinishedOpening() ? view : nullptr;
}

bool Autoplay::ScreenIsOpen(const char* name) {
    UIView* view = OpenScreen();
    return view && view->Name() == name;
}

Autoplay::Autoplay(const RunOptions& options)
    : options(options),
      gameInitialised(Orvo::Game::GameManager::OnGameInitialised.Subscribe(
          [this] { ++gameInitialisedCount; })) {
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
}

int Autoplay::Run(engine::Engine& engine, const std::function<bool()>& frame) {
    frame_ = &frame;
    for (std::size_t i = 0; i < road.size(); ++i) {
        const Step& step = road[i];
        Trace("step " + std::to_string(i + 1) + ": waiting for " + step.waitsFor);
        const float start = engine::Time::unscaledTime();
        while (!step.reached()) {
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
        Trace("step " + std::to_string(i + 1) + ": " + step.answer());
        if (status != 0) return status;
        if (step.act) step.act();
    }
    Trace("the road ends back in the armoury with the new saber equipped");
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
    tappedAtFrame = engine::Time::frameCount();
}

std::string Autoplay::Unexpected(const std::string& what) {
    status = kUnexpected;
    return "unexpected: " + what;
}

void Autoplay::Trace(const std::string& line) const {
    if (!options.quiet) std::printf("[autoplay] %s\n", line.c_str());
}
