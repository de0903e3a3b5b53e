/*
 * Sets up the in-level screen on each load and runs its idle prompt. Load passes the data on to
 * the health bar, power button and meter, and starts the prompt routine when the data asks for it.
 * That routine polls input each frame and turns the prompt on or off, until the screen hides or
 * loads again.
 */
#include "game/slice/hud/SliceScreen.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/menus/ResultScreenRules.h"
#include "game/menus/UIManager.h"

namespace Orvo::UI {
namespace {

constexpr float kIconFadeTime = 0.25f;
constexpr float kIconShownAlpha = 0.4f;

Tutorials::TutorialHand* Hand() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->TutorialHand() : nullptr;
}

bool Touching() {
    return engine::Input::anyKey() || engine::Input::touchCount() > 0;
}

}  // namespace

void SliceScreen::Load(SaberSliceScreenData data, bool openOnTop) {
    UIScreen::Load(data, openOnTop);
    if (Game::PlayerHealthbar* healthbar = playerHealthbar.Get(); healthbar && data.player)
        healthbar->Initialize(*data.player);
    // The icon starts fully transparent, so the prompt's fade has a known starting point.
    if (engine::Image* icon = infinityIcon.Get()) icon->SetColor({1, 1, 1, 0});
    ResultScreenRules::FadeInOnLoad(*this, fadeOnShow);
    // A prompt left from an earlier load ends first; two routines would share promptShown and each
    // keep its own timer.
    if (promptRoutine.IsRunning()) {
        StopRoutine(promptRoutine);
        DisablePrompt();
    }
    if (data.showInputPrompt) promptRoutine = StartRoutine(CR_Prompt());
    if (ForcePowerButton* button = powerButton.Get())
        button->gameObject().SetActive(data.showPowerButton);
    if (SaberDestructionMeter* meter = destructionMeter.Get())
        meter->ToggleFailPulse(data.pulseDestructionMeter);
    hideHandler = OnHide.Subscribe([this] { OnHidden(); });
}

// Stops the screen's own routine only: the view's open routine runs on this component too, and
// a screen loaded again while it closed hears the old showing's hide after its new open began.
void SliceScreen::OnHidden() {
    hideHandler.Reset();
    StopRoutine(promptRoutine);
    DisablePrompt();
}

engine::Routine SliceScreen::CR_Prompt() {
    EnablePrompt();
    float timer = promptDelay;
    while (true) {
        if (Touching()) {
            // Held input keeps the timer at 0. With the default delay of 3, the prompt returns
            // once more than 3 seconds of frames without input have added up.
            timer = 0;
            // The check keeps a held finger from restarting the fade-out each frame.
            if (promptShown) DisablePrompt();
        } else {
            timer += engine::Time::deltaTime();
        }
        if (timer > promptDelay && !promptShown) EnablePrompt();
        co_await engine::WaitForNextFrame{};
    }
}

void SliceScreen::FadeIcon(float alpha) {
    engine::Image* icon = infinityIcon.Get();
    if (!icon) return;
    // Ends a fade still running on the icon, so that two tweens do not set its alpha at once. The
    // new one is unscaled and also runs while game time stands still.
    engine::tween::Kill(*icon);
    engine::tween::Fade(*icon, alpha, kIconFadeTime).SetUnscaled();
}

void SliceScreen::EnablePrompt() {
    promptShown = true;
    if (engine::Animation* prompt = inputPrompt.Get()) prompt->Play();
    FadeIcon(kIconShownAlpha);
    if (Tutorials::TutorialHand* hand = Hand()) {
        hand->SetClick(true);
        // Without an inputPrompt the hand gets a null target, the same as when the prompt is
        // disabled.
        hand->AttachToUI(this, inputPrompt ? &inputPrompt->transform() : nullptr, false);
    }
}

// OnHidden calls this even if the prompt is already down or was never started, so it must stay
// valid in both states.
void SliceScreen::DisablePrompt() {
    promptShown = false;
    if (engine::Animation* prompt = inputPrompt.Get()) prompt->Stop();
    FadeIcon(0);
    if (Tutorials::TutorialHand* hand = Hand()) {
        hand->SetClick(false);
        hand->AttachToUI(this, nullptr, false);
    }
}

void SliceScreen::RaiseOnQuitButtonPressed() {
    OnQuitButtonPressed.Raise();
}

void SliceScreen::HideExitButton() {
    if (engine::GameObject* button = exitButton.Get()) button->SetActive(false);
}

void SliceScreen::ShowExitButton() {
    if (engine::GameObject* button = exitButton.Get()) button->SetActive(true);
}

}  // namespace Orvo::UI
