/*
 * Fills references the scene left empty, then carries out the fades, widget switches and warnings
 * that other code asks for. The four public fades choose colour, direction and duration, and all
 * go through Fade, which hands them to the overlay. Init has to run first, since a widget the
 * scene left empty is found only there.
 */
#include "game/menus/UIManager.h"

#include "engine/core/Log.h"

namespace Orvo::UI {

template <typename T>
void UIManager::FindInChildren(engine::Ref<T>& field) {
    // A reference set in the scene wins; the field stays empty when the search finds nothing.
    if (!field) field = GetComponentInChildren<T>(true);
}

void UIManager::Init() {
    SingletonComponent::Init();
    if (!screenManager) screenManager = GetComponent<::ScreenManager>();
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    FindInChildren(countdown);
    FindInChildren(screenFade);
    FindInChildren(tutorialHand);
    FindInChildren(popupWarning);
    // Going from 1 to 1 in no time makes the overlay opaque at once, and it stays so until a later
    // fade. This comes after the lookups because screenFade may only have been found there.
    if (fadeInOnAwake && screenFade) screenFade->Fade(fadeOnAwakeColour, 1, 1, 0, false, {});
}

void UIManager::FadeIn(std::function<void()> onComplete) {
    // The overlay keeps the colour it has, so a screen that Init covered in white clears from
    // white instead of jumping to fadeOutColour.
    engine::Color current = screenFade ? screenFade->Color() : fadeOutColour;
    Fade(current, 0, 1, FadeDuration, std::move(onComplete));
}

void UIManager::FastFadeIn(std::function<void()> onComplete) {
    engine::Color current = screenFade ? screenFade->Color() : fadeOutColour;
    Fade(current, 0, 1, FastFadeDuration, std::move(onComplete));
}

void UIManager::FadeOut(std::function<void()> onComplete) {
    Fade(fadeOutColour, 1, 0, FadeDuration, std::move(onComplete));
}

void UIManager::FastFadeOut(std::function<void()> onComplete) {
    Fade(fadeOutColour, 1, 0, FastFadeDuration, std::move(onComplete));
}

// Without an overlay the scene change is not hidden, but the flow goes on.
void UIManager::Fade(engine::Color color, float fadeTo, float fadeFrom, float duration,
                     std::function<void()> onComplete) {
    if (FullScreenFade* fade = screenFade.Get()) {
        fade->Fade(color, fadeTo, fadeFrom, duration, false, std::move(onComplete));
        return;
    }
    engine::Debug::LogWarning("UIManager: no screen fade; continuing without the fade");
    // Runs before Fade returns, so a caller must have its own state ready before it asks for a
    // fade.
    if (onComplete) onComplete();
}

void UIManager::ToggleSettingsButtonActive(bool isActive) {
    if (engine::GameObject* button = settingsButton.Get()) button->SetActive(isActive);
}

void UIManager::ToggleRankProgressBarActive(bool isActive) {
    if (engine::GameObject* bar = rankProgressBar.Get()) bar->SetActive(isActive);
}

void UIManager::ToggleSaberBuildGuideActive(bool isActive) {
    if (engine::CanvasGroup* guide = saberBuildGuide.Get()) guide->SetAlpha(isActive ? 1.0f : 0.0f);
}

void UIManager::ToggleInteractionBlocker(bool on) {
    if (engine::Image* blocker = interactionBlocker.Get()) blocker->gameObject().SetActive(on);
}

void UIManager::TriggerWarning(std::string warningText, float warningDuration,
                               std::function<void()> onComplete) {
    if (UI::PopupWarning* popup = popupWarning.Get())
        popup->TriggerWarning(std::move(warningText), warningDuration, std::move(onComplete));
    else
        engine::Debug::LogWarning("UIManager: no warning popup to show '" + warningText + "'");
}

}  // namespace Orvo::UI
