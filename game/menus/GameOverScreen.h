#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIScreen.h"
#include "game/slice/level/LevelScreenData.h"

namespace Orvo::UI {

// The player died: for `reviveTime` seconds of focused real time a revive is offered for a
// rewarded ad (the countdown stands still while the ad plays, while the app is in the
// background and over any frame of a second or more); retry and exit appear after
// `buttonShowDelay`. Every press locks the page; only a revive ad that is not earned unlocks it.
class GameOverScreen : public UIScreen<GameOverScreenData> {
public:
    static inline engine::StaticEvent<> OnNavButtonsShown;

    using UIScreen<GameOverScreenData>::Load;
    void Load(GameOverScreenData data, bool openOnTop) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void Exit() override;

    void RaiseAdsButtonPressed();
    void RaiseRetryButtonPressed();
    void RaiseExitButtonPressed();

    // False only inside the engine's editor, which this build has not.
    static bool CanHideSettingsButton() { return true; }
    float TimeSinceOpen() const { return timeSinceOpen; }
    bool HasTimedOut() const { return hasTimedOut; }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::GameObject> reviveWidget;
    engine::Ref<engine::Text> secondsRemainingLabel;
    engine::Ref<engine::Button> reviveButton, retryButton, exitButton;
    float reviveTime = 10;
    float buttonShowDelay = 1;

private:
    void ApplyRetryRule();
    void UpdateDisplay();
    void ShowNavButtons(bool on);
    void SetInteractable(bool on);
    // Locks the page and calls `callback` when set.
    void LockAndCall(const std::function<void()>& callback);
    engine::Routine CR_ShowNavButtons();

    std::function<void()> onReviveButtonPressed, onRetryButtonPressed, onExitButtonPressed;
    float timeSinceOpen = 0;
    bool hasTimedOut = false;
    bool adIsBeingWatched = false;
    bool hasFocus = true;
    int shownSeconds = -1;
    engine::Subscription dataChanged;
    engine::Subscription fadeOnShow;
};

}  // namespace Orvo::UI
