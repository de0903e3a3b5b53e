#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

// Prints the game manager's start-up as it happens: the managers in the order they woke, the
// display clamp, each change of network presence, OnGameInitialised and every screen asked
// for on the persistent canvas.
class StartUpTrace {
public:
    using Printer = std::function<void(const std::string&)>;

    explicit StartUpTrace(Printer print);
    // After the start scene has loaded: the managers and the display as the start-up left it.
    void SceneLoaded() const;
    // Once, after the game manager has started: the display it set.
    void ShowDisplay();

private:
    Printer print;
    bool displayShown = false;
    std::vector<engine::Subscription> subscriptions;
};
