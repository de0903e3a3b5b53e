#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIScreen.h"
#include "game/slice/level/LevelScreenData.h"

namespace Orvo::UI {

// The level ended without the required destruction: skip after a rewarded ad, retry, or
// return to the map. The skip locks the page until the ad's answer comes back through
// OnSkipAdFinished; retry and return act once per showing, and once either has, nothing on
// the page acts again. Retry answers only with an owned and equipped saber.
class LevelFailedScreen : public UIScreen<LevelFailedScreenData> {
public:
    using UIScreen<LevelFailedScreenData>::Load;
    void Load(LevelFailedScreenData data, bool openOnTop) override;
    void OnEnable() override;
    void OnDisable() override;

    void RaiseOnAdButtonPressed();
    void RaiseOnRetryButtonPressed();
    void RaiseOnReturnToMapPressed();
    // The skip ad's answer: the page answers again unless the skip was granted.
    void OnSkipAdFinished(bool watched);

    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    void ApplyRetryRule();
    void SetInteractable(bool on);
    // While a skip ad runs.
    bool Locked() const;
    // Marks the page as left; false when it already was.
    bool Leave();

    std::optional<LevelFailedScreenData> data;
    bool left = false;
    engine::Subscription dataChanged;
    engine::Subscription fadeOnShow;
};

}  // namespace Orvo::UI
