#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/ui/UIScreen.h"
#include "game/content/CurrencyAndAmount.h"

namespace Orvo::Game::Saber {
class LevelData;
class Player;
}  // namespace Orvo::Game::Saber

namespace Orvo::UI {

// The records the level controller opens its screens with; the screens come with their own
// work. A screen that takes no record of that type is opened plainly.

struct SaberSliceScreenData {
    Game::Saber::Player* player = nullptr;
    bool pulseDestructionMeter = false;
    bool showPowerButton = false;
    bool showInputPrompt = false;
};

struct LevelFailedScreenData {
    std::function<void()> onAdButtonPressed;
    std::function<void()> onReloadButtonPressed;
    std::function<void()> onReturnToMapPressed;
};

struct LevelCompleteScreenData {
    const Game::Saber::LevelData* levelData = nullptr;
    std::vector<Game::CurrencyAndAmount> wonCurrenciesAndAmount;      // per currency
    std::vector<Game::CurrencyAndAmount> currencyEarningsMultiplied;  // after the multiplier ad
    std::function<void()> onContinue;
    std::function<void()> onAdButtonPressed;
    std::function<void()> onRetry;
};

struct GameOverScreenData {
    std::function<void()> onRevive;
    std::function<void()> onRetry;
    std::function<void()> onExit;
    bool ShowAdButton = true;
};

struct EndGameScreenData {
    std::function<void()> onClose;
};

// Loads `view` with `data` when it is a screen of that record, otherwise opens it plainly;
// nothing without a view.
template <typename T>
void LoadScreen(UIView* view, T data, bool openOnTop) {
    if (auto* screen = dynamic_cast<UIScreen<T>*>(view))
        screen->Load(std::move(data), openOnTop);
    else if (view)
        view->OpenSelf(openOnTop);
}

}  // namespace Orvo::UI
