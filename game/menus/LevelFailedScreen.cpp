/*
 * Guards the page's buttons with two marks: `left`, which stays set until the next Load once retry
 * or return has acted or a skip was granted, and the canvas group's interactable state, which is
 * off while a skip ad runs. Each press checks both before it calls its callback from the record
 * that Load stored.
 */
#include "game/menus/LevelFailedScreen.h"

#include "game/menus/ResultScreenRules.h"
#include "game/progression/UserData.h"

namespace Orvo::UI {

void LevelFailedScreen::Load(LevelFailedScreenData screenData, bool openOnTop) {
    data = std::move(screenData);
    left = false;
    SetInteractable(true);
    ResultScreenRules::FadeInOnLoad(*this, fadeOnShow);
    ApplyRetryRule();
    UIScreen::Load(*data, openOnTop);
}

void LevelFailedScreen::OnEnable() {
    UIScreen::OnEnable();
    dataChanged = Data::UserData::OnDataChanged.Subscribe([this] { ApplyRetryRule(); });
}

void LevelFailedScreen::OnDisable() {
    UIScreen::OnDisable();
    dataChanged.Reset();
}

void LevelFailedScreen::ApplyRetryRule() {
    if (engine::Button* button = retryButton.Get())
        button->SetInteractable(ResultScreenRules::CanRetry());
}

bool LevelFailedScreen::Locked() const {
    // Without a canvas group the page never counts as locked, and only `left` holds presses back.
    return canvasGroup && !canvasGroup->interactable();
}

void LevelFailedScreen::SetInteractable(bool on) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(on);
}

bool LevelFailedScreen::Leave() {
    if (left || Locked()) return false;
    left = true;
    SetInteractable(false);
    return true;
}

void LevelFailedScreen::RaiseOnAdButtonPressed() {
    if (left || Locked() || !data || !data->onAdButtonPressed) return;
    SetInteractable(false);
    auto callback = data->onAdButtonPressed;  // the call may load the screen again
    callback();
}

void LevelFailedScreen::OnSkipAdFinished(bool watched) {
    if (watched)
        left = true;
    else if (!left)
        SetInteractable(true);
}

void LevelFailedScreen::RaiseOnRetryButtonPressed() {
    // Leave stands last because it changes state: a press without a callback must not use up the
    // page.
    if (!data || !data->onReloadButtonPressed || !Leave()) return;
    auto callback = data->onReloadButtonPressed;
    callback();
}

void LevelFailedScreen::RaiseOnReturnToMapPressed() {
    if (!data || !data->onReturnToMapPressed || !Leave()) return;
    auto callback = data->onReturnToMapPressed;
    callback();
}

}  // namespace Orvo::UI
