#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticEvent.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/audio/SimpleSound.h"
#include "framework/ui/UIScreen.h"
#include "game/menus/CurrencyGUI.h"
#include "game/slice/level/LevelScreenData.h"

namespace Orvo::UI {

// The won level: its statistics, the earned currency counted up on the tallies, the offer of
// the multiplier ad, then continue and retry. While open it turns a pose in front of the
// camera that the saber follows. The record's callbacks are attached to the static actions
// while that record is shown.
class LevelCompleteScreen : public UIScreen<LevelCompleteScreenData> {
public:
    static constexpr float Currency_Earned_Display_Delay = 0.5f;
    static constexpr float Currency_Reward_Multiplier_Button_Delay = 1.0f;
    static constexpr float Continue_Retry_Button_Display_Delay = 3.0f;
    static constexpr float Continue_Retry_Button_Display_PostAD_Delay = 1.0f;

    static inline engine::StaticEvent<> OnSaberFanfare;
    // (position, rotation, asIdle)
    static inline engine::StaticEvent<engine::Vector3, engine::Quaternion, bool> OnAnchorUpdate;
    static inline engine::StaticEvent<> OnContinue;
    static inline engine::StaticEvent<> OnPressedRewardButton;
    static inline engine::StaticEvent<> OnRetryPressed;

    using UIScreen<LevelCompleteScreenData>::Load;
    void Load(LevelCompleteScreenData data, bool openOnTop) override;
    void OnDisable() override;

    void OnPressContinue();
    void OnPressRetry();
    void OnRVButtonPressed();
    // After the multiplier ad, with the earnings as they now stand.
    void OnPostAdWatch(bool watchSuccess, const std::vector<Game::CurrencyAndAmount>& amounts);
    void UpdateAnchors();

    // A customer order is active.
    static bool IsBonusLevel();
    const std::optional<LevelCompleteScreenData>& ScreenData() const { return screenData; }

    engine::Ref<engine::Button> continueButton, retryButton, rvButton;
    engine::Ref<engine::Text> rvButtonLabel;
    std::vector<CurrencyAndTallyCounter> currencyAndCurrencyTallies;
    engine::Ref<Brightforge::Audio::SimpleSound> currencyIncreaseSound;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> targetsSlicedLabel, powersUsedLabel;
    engine::Ref<engine::GameObject> missionStatisticsParent;
    engine::Vector3 rotation, rotationSpeed, cameraOffset;

private:
    void ShowStatistics(const Game::Saber::LevelData* level);
    void AddEarnedAmountsToTallies();
    void HideButtons();
    void ShowContinueAndRetry();
    void SetInteractable(bool on);
    void ForgetRecord();
    engine::Routine CR_UpdateAnchors();

    std::optional<LevelCompleteScreenData> screenData;
    std::vector<engine::Subscription> recordCallbacks;
};

// Shown after the final level is won; it only reports that it was closed.
class EndGameScreen : public UIScreen<EndGameScreenData> {
public:
    using UIScreen<EndGameScreenData>::Load;
    void Load(EndGameScreenData data, bool openOnTop) override;
    void OnClosePressed();

private:
    std::optional<EndGameScreenData> screenData;
};

}  // namespace Orvo::UI
