/*
 * Runs the won-level page as a timeline. Load replaces the record, connects its callbacks to the
 * static events, zeroes the tallies and starts delayed steps: the earned amounts after 0.5, the ad
 * button after 1, continue and retry after 3. The button handlers lock the page and raise those
 * events, and OnPostAdWatch takes the ad's outcome, corrects the tallies and schedules the buttons
 * again. Beside this a routine raises the anchor pose once per frame until it is stopped.
 */
#include "game/menus/LevelCompleteScreen.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "framework/cameras/CameraManager.h"
#include "framework/utils/RuntimeUtils.h"
#include "game/flow/GameManager.h"
#include "game/slice/level/LevelData.h"

namespace Orvo::UI {
namespace {

using Brightforge::Utils::RuntimeUtils;

void ShowButton(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(on);
}

// The amount of `currency` in `amounts`; 0, with an error, when it has no entry.
int AmountOf(const Game::Saber::Currency& currency,
             const std::vector<Game::CurrencyAndAmount>& amounts) {
    // The first matching entry counts; further entries of the same currency are not added to it.
    for (const Game::CurrencyAndAmount& entry : amounts)
        if (entry.currency && entry.currency->Equals(currency)) return entry.amount;
    engine::Debug::LogError("LevelCompleteScreen: no earned amount of '" + currency.ID +
                            "'; its tally counts 0");
    return 0;
}

}  // namespace

bool LevelCompleteScreen::IsBonusLevel() {
    // Here a bonus level means an open request in the progression, while ShowStatistics asks the
    // level data instead. Without a manager the answer is false.
    Game::GameManager* game = Game::GameManager::Instance();
    return game && game->Progression().HasRequest();
}

void LevelCompleteScreen::Load(LevelCompleteScreenData data, bool openOnTop) {
    UIScreen::Load(data, openOnTop);
    // The previous record's subscriptions must go before new ones are attached; otherwise one
    // press would run the callbacks of both records.
    ForgetRecord();
    screenData = std::move(data);
    ShowStatistics(screenData->levelData);
    auto attach = [this](engine::StaticEvent<>& action, const std::function<void()>& callback) {
        if (callback) recordCallbacks.push_back(action.Subscribe(callback));
    };
    attach(OnContinue, screenData->onContinue);
    attach(OnPressedRewardButton, screenData->onAdButtonPressed);
    attach(OnRetryPressed, screenData->onRetry);
    SetInteractable(true);
    HideButtons();
    StartRoutine(CR_UpdateAnchors());
    for (CurrencyAndTallyCounter& tally : currencyAndCurrencyTallies)
        if (::TallyCounter* counter = tally.TallyCounter()) counter->SetTally(0, false);
    StartRoutine(RuntimeUtils::CR_Delay(this, Currency_Earned_Display_Delay,
                                        [this] { AddEarnedAmountsToTallies(); }));
    StartRoutine(RuntimeUtils::CR_Delay(this, Currency_Reward_Multiplier_Button_Delay,
                                        [this] { ShowButton(rvButton, true); }));
    StartRoutine(RuntimeUtils::CR_Delay(this, Continue_Retry_Button_Display_Delay,
                                        [this] { ShowContinueAndRetry(); }));
    // The label shows what the ad would add, not the new total: with 120 won and 360 after
    // multiplying it reads +240. Only the first entries are compared, so both lists must begin
    // with the same currency.
    int extra = 0;
    if (screenData->wonCurrenciesAndAmount.empty() ||
        screenData->currencyEarningsMultiplied.empty())
        engine::Debug::LogError("LevelCompleteScreen: no earnings to offer; the ad shows +0");
    else
        extra = screenData->currencyEarningsMultiplied.front().amount -
                screenData->wonCurrenciesAndAmount.front().amount;
    if (engine::Text* label = rvButtonLabel.Get())
        label->SetText(engine::Format("+<size=80%>{0} <sprite=0></size>", extra));
    OnSaberFanfare.Raise();
}

void LevelCompleteScreen::ShowStatistics(const Game::Saber::LevelData* level) {
    const bool bonus = level && level->IsBonusLevel();
    if (engine::GameObject* parent = missionStatisticsParent.Get()) parent->SetActive(!bonus);
    if (bonus || !level) return;
    if (engine::Text* label = targetsSlicedLabel.Get()) {
        const int total = level->TotalSliceables();
        const int destroyed = level->NumDestroyedSliceables();
        // The check on the total avoids a division by zero and leaves the label empty. The
        // percentage is rounded to the nearest whole number, by default with halves going to the
        // even one: 37 of 40 is 92.5 and shows as 92%.
        label->SetText(
            total > 0 ? engine::Format("{0}/{1} ({2}%)", destroyed, total,
                                       static_cast<int>(std::nearbyint(100.0 * destroyed / total)))
                      : std::string());
    }
    if (engine::Text* label = powersUsedLabel.Get())
        label->SetText(engine::Format("{0}", level->NumPowerCast()));
}

void LevelCompleteScreen::AddEarnedAmountsToTallies() {
    // This runs after a delay, and OnDisable may have dropped the record by then.
    if (!screenData) return;
    for (CurrencyAndTallyCounter& tally : currencyAndCurrencyTallies) {
        ::TallyCounter* counter = tally.TallyCounter();
        if (!counter || !tally.Currency()) continue;
        counter->AddAmountToTally(AmountOf(*tally.Currency(), screenData->wonCurrenciesAndAmount));
    }
    if (Brightforge::Audio::SimpleSound* sound = currencyIncreaseSound.Get()) sound->Play();
}

void LevelCompleteScreen::HideButtons() {
    ShowButton(rvButton, false);
    ShowButton(continueButton, false);
    ShowButton(retryButton, false);
}

void LevelCompleteScreen::ShowContinueAndRetry() {
    ShowButton(continueButton, true);
    ShowButton(retryButton, !IsBonusLevel());
}

void LevelCompleteScreen::SetInteractable(bool on) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(on);
}

engine::Routine LevelCompleteScreen::CR_UpdateAnchors() {
    // The turn starts one full rotationSpeed ahead: a speed of 30 on an axis begins near 30 and
    // reaches about 60 after one second of game time.
    engine::Vector3 offset = rotationSpeed;
    while (true) {
        offset = offset + rotationSpeed * engine::Time::deltaTime();
        // The order of this product matters, since quaternion multiplication does not commute:
        // swapped, the page's turn and the fixed rotation would combine into a different pose.
        const engine::Quaternion pose =
            engine::Quaternion::Euler(offset) * engine::Quaternion::Euler(rotation);
        Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
        engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
        // Only the camera's position is used, not its rotation, so cameraOffset lies along the
        // world axes. Without a camera the offset counts from the world origin.
        const engine::Vector3 origin = camera ? camera->transform().position() : engine::Vector3{};
        OnAnchorUpdate.Raise(origin + cameraOffset, pose, true);
        co_await engine::WaitForNextFrame{};
    }
}

void LevelCompleteScreen::UpdateAnchors() {
    StartRoutine(CR_UpdateAnchors());
}

void LevelCompleteScreen::OnPressContinue() {
    // Ends the anchor updates as well as any delayed step that is still due.
    StopAllRoutines();
    // The request is cleared before OnContinue is raised, so its listeners run after the clearing.
    // Instance() needs no null check here because IsBonusLevel is true only with a manager.
    if (IsBonusLevel()) Game::GameManager::Instance()->Progression().ClearRequest();
    OnContinue.Raise();
    SetInteractable(false);
}

void LevelCompleteScreen::OnPressRetry() {
    StopAllRoutines();
    SetInteractable(false);
    OnRetryPressed.Raise();
}

void LevelCompleteScreen::OnRVButtonPressed() {
    // The lock lasts until the ad's outcome arrives: OnPostAdWatch unlocks the page on success and
    // on failure alike.
    SetInteractable(false);
    OnPressedRewardButton.Raise();
}

void LevelCompleteScreen::OnPostAdWatch(bool watchSuccess,
                                        const std::vector<Game::CurrencyAndAmount>& amounts) {
    if (watchSuccess) {
        // The tallies are set to the given amounts, not increased by them, since these amounts
        // already contain the first earnings.
        for (CurrencyAndTallyCounter& tally : currencyAndCurrencyTallies)
            if (::TallyCounter* counter = tally.TallyCounter(); counter && tally.Currency())
                counter->SetTally(static_cast<float>(AmountOf(*tally.Currency(), amounts)), true);
        // Hides the ad button together with the others; the delayed step brings back only continue
        // and retry, so the offer is not repeated for this record.
        HideButtons();
        StartRoutine(RuntimeUtils::CR_Delay(this, Continue_Retry_Button_Display_PostAD_Delay,
                                            [this] { ShowContinueAndRetry(); }));
    }
    SetInteractable(true);
}

void LevelCompleteScreen::ForgetRecord() {
    // The events are static and outlive the screen, so a disabled page has to give up its
    // subscriptions or its old callbacks would still answer.
    recordCallbacks.clear();
    screenData.reset();
}

void LevelCompleteScreen::OnDisable() {
    UIScreen::OnDisable();
    ForgetRecord();
}

void EndGameScreen::Load(EndGameScreenData data, bool openOnTop) {
    UIScreen::Load(data, openOnTop);
    screenData = std::move(data);
}

void EndGameScreen::OnClosePressed() {
    // A close before any Load, or with no callback set, does nothing.
    if (screenData && screenData->onClose) screenData->onClose();
}

}  // namespace Orvo::UI
