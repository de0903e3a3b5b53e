/*
 * Turns start-up events into printed lines. The constructor subscribes to events of the game
 * manager and the screen manager and keeps the subscriptions, while SceneLoaded and ShowDisplay
 * print what the engine reports at the moment of the call. The network handler and outside callers
 * share displayShown, so the display line appears once, whichever comes first.
 */
#include "app/StartUpTrace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "framework/ui/IViewState.h"
#include "framework/ui/ScreenManager.h"
#include "game/flow/GameManager.h"

// The handlers capture this, so the object has to stay at one address for as long as it is
// subscribed.
StartUpTrace::StartUpTrace(Printer printer) : print(std::move(printer)) {
    using Orvo::Game::GameManager;
    subscriptions.push_back(GameManager::OnNetworkPresenceChanged.Subscribe([this](bool on) {
        // The watch starts after the clamp, in the same start step.
        ShowDisplay();
        print(std::string("network presence: ") + (on ? "true" : "false"));
    }));
    subscriptions.push_back(
        GameManager::OnGameInitialised.Subscribe([this] { print("OnGameInitialised"); }));
    subscriptions.push_back(
        ScreenManager::OnScreenChanged.Subscribe([this](IViewState* view, IViewState*) {
            print("screen requested: " + (view ? view->Name() : std::string("none")));
        }));
}

void StartUpTrace::SceneLoaded() const {
    auto names = [](const engine::Scene& scene) {
        std::string list;
        for (engine::GameObject* root : engine::SceneManager::GetRootGameObjects(scene))
            list += (list.empty() ? "" : ", ") + root->name;
        return list;
    };
    print("in the start scene: " + names(engine::SceneManager::GetActiveScene()));
    // Wraps the persistent handle in a Scene so that the same lambda can list these roots too.
    print("managers surviving scene loads (in wake order): " +
          names({engine::SceneState::PersistentHandle, ""}));
}

void StartUpTrace::ShowDisplay() {
    if (displayShown) return;
    displayShown = true;
    engine::Resolution r = engine::Screen::currentResolution();
    print("display after the clamp: " + std::to_string(r.width) + " x " + std::to_string(r.height) +
          (engine::Screen::fullScreen() ? ", full screen, " : ", ") +
          std::to_string(r.refreshRate) + " Hz");
}
