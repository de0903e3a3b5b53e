/*
 * Runs the revive offer of the game-over page. Load stores the callbacks, restarts the countdown
 * and picks a layout: with an ad on offer the revive widget shows and a routine brings retry and
 * exit later, otherwise both show at once. Update advances the countdown and hides the widget when
 * it runs out. The button handlers lock the canvas group before they call out, and the ad's answer
 * either runs the revive callback or unlocks the page.
 */
#include "game/menus/GameOverScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/menus/ResultScreenRules.h"
#include "game/menus/UIManager.h"
#include "game/progression/UserData.h"
#include "game/slice/hud/SliceScreen.h"

namespace Orvo::UI {
namespace {

SliceScreen* InLevelScreen() {
    UIManager* ui = UIManager::Instance();
    return ui ? dynamic_cast<SliceScreen*>(ui->SliceScreen()) : nullptr;
}

// Accepts null, so callers can pass on what an unassigned Ref returns.
void SetActive(engine::Component* part, bool on) {
    if (part) part->gameObject().SetActive(on);
}

}  // namespace

void GameOverScreen::Load(GameOverScreenData data, bool openOnTop) {
    SetInteractable(true);
    onReviveButtonPressed = data.onRevive;
    onRetryButtonPressed = data.onRetry;
    onExitButtonPressed = data.onExit;
    timeSinceOpen = 0;
    hasTimedOut = false;
    adIsBeingWatched = false;
    ResultScreenRules::FadeInOnLoad(*this, fadeOnShow);
    UIScreen::Load(data, openOnTop);
    ApplyRetryRule();
    if (data.ShowAdButton) {
        if (engine::GameObject* widget = reviveWidget.Get()) widget->SetActive(true);
        ShowNavButtons(false);
        UpdateDisplay();
        if (CanHideSettingsButton())
            if (UIManager* ui = UIManager::Instance()) ui->ToggleSettingsButtonActive(false);
        if (SliceScreen* screen = InLevelScreen()) screen->HideExitButton();
        StartRoutine(CR_ShowNavButtons());
    } else {
        if (engine::GameObject* widget = reviveWidget.Get()) widget->SetActive(false);
        ShowNavButtons(true);
        OnNavButtonsShown.Raise();
    }
}

engine::Routine GameOverScreen::CR_ShowNavButtons() {
    co_await engine::WaitForSecondsRealtime{buttonShowDelay};
    ShowNavButtons(true);
    OnNavButtonsShown.Raise();
}

void GameOverScreen::OnEnable() {
    UIScreen::OnEnable();
    dataChanged = Data::UserData::OnDataChanged.Subscribe([this] { ApplyRetryRule(); });
}

void GameOverScreen::OnDisable() {
    UIScreen::OnDisable();
    dataChanged.Reset();
}

void GameOverScreen::OnApplicationFocus(bool focused) {
    hasFocus = focused;
}

void GameOverScreen::Update() {
    const float step = engine::Time::unscaledDeltaTime();
    // Time counts only in the Open state, so the opening transition takes nothing from the offer.
    // A long step is dropped whole, not clamped: a frame of 1.2 seconds adds nothing.
    if (State() != AnimState::Open || hasTimedOut || adIsBeingWatched || !hasFocus || step >= 1)
        return;
    timeSinceOpen += step;
    UpdateDisplay();
    if (timeSinceOpen >= reviveTime) {
        hasTimedOut = true;
        if (engine::GameObject* widget = reviveWidget.Get()) widget->SetActive(false);
    }
}

void GameOverScreen::UpdateDisplay() {
    if (engine::Image* image = progressImage.Get())
        image->SetFillAmount(1 - timeSinceOpen / reviveTime);
    // Rounds up: with a reviveTime of 10 and 3.2 seconds gone, 6.8 remain, the label reads 7 and
    // the image is filled to 0.68. The last step may overshoot by less than a second, which still
    // reads 0, as the ceiling of -0.4 is 0.
    const int seconds = static_cast<int>(std::ceil(reviveTime - timeSinceOpen));
    if (seconds == shownSeconds) return;  // the text changes once a second
    shownSeconds = seconds;
    if (engine::Text* label = secondsRemainingLabel.Get()) label->SetText(std::to_string(seconds));
}

// Retry and revive share one rule. It is applied on load and again on each data change, because
// the record can change while the page is open.
void GameOverScreen::ApplyRetryRule() {
    const bool allowed = ResultScreenRules::CanRetry();
    if (engine::Button* button = retryButton.Get()) button->SetInteractable(allowed);
    if (engine::Button* button = reviveButton.Get()) button->SetInteractable(allowed);
}

void GameOverScreen::ShowNavButtons(bool on) {
    SetActive(retryButton.Get(), on);
    SetActive(exitButton.Get(), on);
}

void GameOverScreen::SetInteractable(bool on) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(on);
}

void GameOverScreen::RaiseAdsButtonPressed() {
    if (adIsBeingWatched) return;
    SetInteractable(false);
    adIsBeingWatched = true;
    Game::GameManager* game = Game::GameManager::Instance();
    engine::Ref<GameOverScreen> self(this);
    // The answer may arrive after the screen is gone, hence the Ref. The flag falls in both cases;
    // after an earned ad the page stays locked, and the revive callback is copied first because it
    // may load the screen again.
    auto answered = [self](bool earned) {
        GameOverScreen* screen = self.Get();
        if (!screen) return;
        screen->adIsBeingWatched = false;
        if (!earned)
            screen->SetInteractable(true);
        else if (auto revive = screen->onReviveButtonPressed)
            revive();
    };
    // Without a manager the ad counts as not earned, which unlocks the page at once.
    if (game)
        game->ShowRewardedVideo(game->LevelProgress(), answered,
                                CustomAnalytics::RewardedAdTrigger::ContinueMission);
    else
        answered(false);
}

void GameOverScreen::LockAndCall(const std::function<void()>& callback) {
    SetInteractable(false);
    if (auto call = callback) call();  // a copy: the call may load the screen again
}

void GameOverScreen::RaiseRetryButtonPressed() {
    LockAndCall(onRetryButtonPressed);
}

void GameOverScreen::RaiseExitButtonPressed() {
    LockAndCall(onExitButtonPressed);
}

// The screen holds no pause of game time, so it releases none.
void GameOverScreen::Exit() {
    // Brings back the settings and exit buttons that Load hides when an ad is on offer; this runs
    // for both layouts.
    if (UIManager* ui = UIManager::Instance()) ui->ToggleSettingsButtonActive(true);
    if (SliceScreen* screen = InLevelScreen()) screen->ShowExitButton();
    UIScreen::Exit();
}

}  // namespace Orvo::UI
