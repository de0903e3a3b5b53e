#pragma once

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "game/content/Currency.h"
#include "game/progression/CurrencyManager.h"

namespace Orvo::UI {
class UIManager;
}

namespace Scenes {

// The screens of a level on the menu canvas, handed to the UI manager: the in-level screen
// (health bar, destruction meter, power button with its cooldown and charges, prompt, exit), the
// level-complete screen, the end-of-game, level-failed and game-over screens. Every button is
// bound to its screen's operation.
void BuildResultScreens(Orvo::UI::UIManager& ui, engine::Transform& canvas);

// One tally per currency on the level-complete screen; the currencies are known once the
// content has loaded, after the canvas is built.
void AddCurrencyTallies(
    Orvo::UI::UIManager& ui,
    const std::vector<std::shared_ptr<Orvo::Game::Saber::Currency>>& currencies);

// One counter per currency on the in-level screen, where the level's earnings count up during
// play: the entries of the level earnings, in the currencies' order (each counter left empty
// without the screen).
std::vector<Orvo::Game::CurrencyAndCurrencyGUI> AddLevelCurrencyCounters(
    Orvo::UI::UIManager* ui,
    const std::vector<std::shared_ptr<Orvo::Game::Saber::Currency>>& currencies);

}  // namespace Scenes
