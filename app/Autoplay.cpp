#include "app/Autoplay.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIView.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"

namespace {

// The view on top of the persistent canvas, when it has finished opening.
UIView* OpenScreen() {
    Orvo::UI::UIManager* ui = Orvo::UI::UIManager::Instance();
    ScreenManager* stack = ui ? ui->ScreenManager() : nullptr;
    auto* view = stack ? dynamic_cast<UIView*>(stack->CurrentView()) : nullptr;
    return view && view->HasFinishedOpening() ? view : nullptr;
}

bool ScreenIsOpen(const char* name) {
    UIView* view = OpenScreen();
    return view && view->Name() == name;
}

}  // namespace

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
}

int Autoplay::Run(engine::Engine& engine, const std::function<bool()>& frame) {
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
    }
    Trace("the road ends at level select (the screens after it come with later work)");
    return 0;
}

void Autoplay::Trace(const std::string& line) const {
    if (!options.quiet) std::printf("[autoplay] %s\n", line.c_str());
}
