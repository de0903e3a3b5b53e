/*
 * Brings the game from start-up to the level-select screen, then serves as the shared point for
 * player progress, connectivity, ads and analytics. Enabling subscribes to the slicing events, and
 * Start applies the display settings before launching two routines: one waits for the managers and
 * then starts the game, the other keeps polling the network. Progress queries all derive from one
 * number, the player record's level progress, so nothing about completed levels is stored here. Ad
 * requests report to analytics around the ad, and interstitial continuations return through the
 * main-thread queue. Managers are looked up at each use and may be absent, in which case queries
 * answer empty values and most calls do nothing.
 */
#include "game/flow/GameManager.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Touch.h"
#include "engine/render/Screen.h"
#include "framework/singletons/MainThreadDispatcher.h"
#include "game/content/PlanetLibraryExtensions.h"
#include "game/flow/LevelLoadingManager.h"
#include "game/flow/SceneLoadingManager.h"
#include "game/menus/UIManager.h"
#include "game/slice/level/SliceGameController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Orvo::Game {

namespace Planets = Libraries::PlanetLibraryExtensions;
using Saber::SliceGameController;

// ---------------------------------------------------------------- lifecycle

void GameManager::OnEnable() {
    // Starting from an empty list keeps a repeated enable from piling up handles. The handlers
    // capture this, so the list holds them only while the component is enabled.
    subscriptions.clear();
    subscriptions.push_back(DeveloperTools::DebugController::OnMultiplyDPIReference.Subscribe(
        [this](float f) { SetTouchReferenceDPI(f); }));
    subscriptions.push_back(
        SliceGameController::OnGameInitialised.Subscribe([this](bool b) { OnLevelLoaded(b); }));
    subscriptions.push_back(
        SliceGameController::OnLevelRetry.Subscribe([this] { OnLevelFailed(); }));
    subscriptions.push_back(
        SliceGameController::OnLevelQuit.Subscribe([this](bool f) { OnLevelQuit(f); }));
    subscriptions.push_back(SliceGameController::OnLevelEnd.Subscribe(
        [this](const Saber::LevelData& d, bool beaten, bool bonus) {
            OnLevelEnd(d, beaten, bonus);
        }));
    subscriptions.push_back(
        SliceGameController::OnLevelSkipped.Subscribe([this] { OnLevelSkipped(); }));
}

// Stops every routine of this component, including the start-up wait, the network watch and any ad
// continuation still waiting for its next frame.
void GameManager::OnDisable() {
    subscriptions.clear();
    giftSequenceSubscription.Reset();
    StopAllRoutines();
}

void GameManager::Start() {
    // Called for its side effect: the record is looked up and cached before the routines need it.
    UserData();
    if (!debugController) debugController = GetComponent<DeveloperTools::DebugController>();
    ClampResolution(targetResolution);
    SetFrameRate(targetFrameRate);
    SetTouchReferenceDPI(defaultDPIMultipler);
    SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // The wait only begins here. Start carries on, so the developer options are set up before the
    // managers are known to be ready.
    StartRoutine(CR_WaitForManagers());
    // A fault in the developer options never stops the start-up: the network watch starts.
    try {
        if (debugController) debugController->InitialiseDebugOptions();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    StartRoutine(CR_TestNetworkAvailability());
}

// The managers may wake in any order, so readiness is tested afresh each frame instead of being
// remembered. The test comes after the wait, so the game starts one frame after Start at the
// earliest, even if everything already exists.
engine::Routine GameManager::CR_WaitForManagers() {
    auto ready = [this] {
        Ads::AdsManager* ads = Ads::AdsManager::Instance();
        Data::UserData* record = UserData();
        return Instance() && ContentManager() && ads && ads->AdMediator() && record &&
               record->IsDataLoaded();
    };
    do {
        co_await engine::WaitForNextFrame{};
    } while (!ready());
    // Runs beside the game rather than ahead of it: a slow or failing ad service does not hold up
    // the level-select screen.
    StartRoutine(InitialiseAds());
    StartGame();
}

engine::Routine GameManager::InitialiseAds() {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    engine::Ref<Ads::AdMediator> mediator = ads ? ads->AdMediator() : nullptr;
    // Without a mediator the loop ends after a single frame and no ad units are set up. With one,
    // it waits without a time limit, which is harmless to the game flow because nothing waits on
    // this routine.
    do {
        co_await engine::WaitForNextFrame{};
    } while (mediator && !mediator->IsInitialized());
    if (mediator) mediator->InitAdUnits();
}

void GameManager::StartGame() {
    engine::Debug::Log("GameManager: the game is initialised");
    // Set before the event is raised, so a handler that asks IsGameInitialised already gets true.
    // Handlers also run before the scenes are unloaded and before the level-select screen is
    // opened.
    gameInitialised = true;
    OnGameInitialised.Raise();
    if (Levels::SceneLoadingManager* scenes = SceneLoadingManager()) scenes->UnloadAllScenes(true);
    OpenLevelSelectScreen();
}

// ---------------------------------------------------------------- managers and queries

UI::UIManager* GameManager::UIManager() const {
    return UI::UIManager::Instance();
}

Levels::SceneLoadingManager* GameManager::SceneLoadingManager() const {
    return Levels::SceneLoadingManager::Instance();
}

Levels::LevelLoadingManager* GameManager::LevelLoadingManager() const {
    return Levels::LevelLoadingManager::Instance();
}

Libraries::GameSettingsLibrary* GameManager::GameSettings() const {
    Game::ContentManager* content = ContentManager();
    return content ? content->GameSettingsLibrary() : nullptr;
}

Libraries::PlanetLibrary* GameManager::PlanetLibrary() const {
    Game::ContentManager* content = ContentManager();
    return content ? content->PlanetLibrary() : nullptr;
}

// A record assigned beforehand wins over the lookup. While none is found the result is null and
// the lookup is repeated on the next call, so callers must check it.
Data::UserData* GameManager::UserData() {
    if (!userData) userData = GetComponent<Data::UserData>();
    return userData.Get();
}

// Answers 0 without a record, the same value as a player who has completed nothing.
int GameManager::LevelProgress() {
    Data::UserData* record = UserData();
    return record ? record->LevelProgress() : 0;
}

Libraries::PlanetLevelData* GameManager::CurrentLevel() {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    return planets ? Planets::GetPlanetLevelData(*planets, LevelProgress()) : nullptr;
}

bool GameManager::IsRewardedAdShowing() const {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    return ads && ads->AdMediator() && ads->AdMediator()->IsRewardedAdShowing();
}

// Progress is the index of the current level. At progress 3, levels 0 to 2 are complete, level 3
// is current and level 4 is neither.
bool GameManager::IsLevelComplete(int index) {
    return index < LevelProgress();
}

bool GameManager::IsLevelCurrent(int index) {
    return index == LevelProgress();
}

int GameManager::GetCurrentPlanetIndex() {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    return planets ? Planets::GetPlanetIndexFromAllLevelIndex(*planets, LevelProgress()) : -1;
}

// A null planet answers false before any comparison with the lookup result.
bool GameManager::IsPlanetCurrent(const Libraries::PlanetData* planetData) {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    return planets && planetData &&
           Planets::GetPlanetFromAllLevelsIndex(*planets, LevelProgress()) == planetData;
}

// A planet is complete once progress has passed its final level. With a final index of 9, progress
// 9 is still playing that level and progress 10 completes the planet.
bool GameManager::IsPlanetComplete(const Libraries::PlanetData* planetData) {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    return planets && Planets::GetPlanetFinalLevelIndex(*planets, planetData) < LevelProgress();
}

// ---------------------------------------------------------------- display and network

bool GameManager::IsNetworkPresent() {
    // Every reachability value other than NotReachable counts as connected.
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void GameManager::ClampResolution(int target) {
    int w0 = engine::Screen::width();
    int h0 = engine::Screen::height();
    if (w0 <= 0 || h0 <= 0) {
        engine::Debug::LogWarning("GameManager: the screen reports " + std::to_string(w0) + " x " +
                                  std::to_string(h0) + "; the resolution is left as it is");
        return;
    }
    // The width is only ever reduced. A 720 wide screen with a target of 1080 stays at 720.
    int w = std::min(w0, target);
    // The sizes become floats before the division, since an integer division would drop the
    // fraction of the aspect ratio. For 1440 x 2960 and a target of 1080 this gives 2960 / 1440 *
    // 1080 = 2220. The result is rounded in the next step because float error could otherwise cut
    // off a whole pixel.
    float h = static_cast<float>(h0) / static_cast<float>(w0) * static_cast<float>(w);
    int rounded = static_cast<int>(std::nearbyint(h));
    engine::Screen::SetResolution(w, rounded, true, 30);
    engine::Debug::Log("GameManager: screen resolution " + std::to_string(w) + " x " +
                       std::to_string(rounded) + " (from " + std::to_string(w0) + " x " +
                       std::to_string(h0) + "), full screen, 30 Hz");
}

void GameManager::SetFrameRate(int newTarget) {
    engine::Application::SetTargetFrameRate(newTarget);
}

void GameManager::SetTouchReferenceDPI(float multipler) {
    float dpi = engine::Screen::dpi();
    if (dpi <= 0) {
        engine::Debug::LogWarning(
            "GameManager: the screen reports no DPI; the touch reference DPI stays " +
            std::to_string(engine::Touch::ReferenceDpi()));
        return;
    }
    // The product is cut to a whole number, not rounded: 401 DPI times 1.5 is 601.5 and becomes
    // 601.
    engine::Touch::SetReferenceDpi(static_cast<int>(dpi * multipler));
}

void GameManager::SetSleepTimeout(int neverSleep) {
    engine::Screen::SetSleepTimeout(neverSleep);
}

void GameManager::SetNetworkPresence(bool value) {
    // The stored value begins as false, so a start without a network raises no event, while the
    // first successful poll raises true.
    if (value == _networkPresence) return;
    engine::Debug::Log(std::string("GameManager: network presence ") + (value ? "true" : "false"));
    OnNetworkPresenceChanged.Raise(value);
    _networkPresence = value;
}

// Tests at once and then after each interval, with no end of its own. Real time keeps the polling
// independent of a scaled or paused game clock.
engine::Routine GameManager::CR_TestNetworkAvailability() {
    for (;;) {
        SetNetworkPresence(IsNetworkPresent());
        co_await engine::WaitForSecondsRealtime{networkTestInterval};
    }
}

// Both functions are taken by value, so the suspended routine owns its copies and the caller's may
// go out of scope. The condition must not be empty, as calling an empty std::function throws.
engine::Routine GameManager::CR_WaitUntil(std::function<bool()> conditionFunction,
                                          std::function<void()> onConditionMet) {
    do {
        co_await engine::WaitForNextFrame{};
    } while (!conditionFunction());
    if (onConditionMet) onConditionMet();
}

// ---------------------------------------------------------------- ads

// The queue runs what is queued before or during its drain in the same frame; a step queued
// in this frame waits for the next frame, so the continuation never runs in the frame of the
// request.
void GameManager::QueueOnMainThread(std::function<void()> action) {
    if (auto* dispatcher = Brightforge::Utils::MainThreadDispatcher::Instance()) {
        // The frame number is taken when the action is queued, so the queued step can tell whether
        // it is being drained in that same frame. If so, CR_WaitUntil with an always-true
        // condition moves the action on by one frame. If the frame has already changed, or the
        // manager is gone or disabled and cannot run a routine, the action runs directly.
        const int queuedIn = engine::Time::frameCount();
        engine::Ref<GameManager> self(this);
        dispatcher->QueueAction([self, queuedIn, action = std::move(action)] {
            if (!action) return;
            if (engine::Time::frameCount() == queuedIn && self && self->isActiveAndEnabled())
                self->StartRoutine(self->CR_WaitUntil([] { return true; }, action));
            else
                action();
        });
        return;
    }
    engine::Debug::LogError("GameManager: no MainThreadDispatcher; an ad continuation is dropped");
}

// The continuation is queued whether or not an ad is served, so callers can rely on the same
// timing in both cases.
void GameManager::TryShowAd(int levelProgress, std::function<void()> onComplete,
                            CustomAnalytics::InterstitialAdTrigger trigger) {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    Ads::AdMediator* mediator = ads ? ads->AdMediator() : nullptr;
    if (!mediator || !mediator->ShouldServeAd(levelProgress)) {
        QueueOnMainThread(std::move(onComplete));
        return;
    }
    CustomAnalytics::AnalyticsManager* analytics = CustomAnalytics::AnalyticsManager::Instance();
    // The id is worked out before the ad and captured, so the start and completion events name the
    // same level even if progress changes meanwhile.
    std::string levelId = analytics ? analytics->GetAnalyticsLevelId(levelProgress) : "";
    if (analytics) analytics->InterstitialAdWatchStarted(levelId, trigger);
    engine::Ref<GameManager> self(this);
    ads->ShowInterstitialAd(
        [self, levelId, trigger, onComplete = std::move(onComplete)](Ads::ShowResult result) {
            if (auto* a = CustomAnalytics::AnalyticsManager::Instance())
                a->InterstitialAdWatchComplete(levelId, trigger, result);
            // The result is not passed on: a failed or skipped ad continues the flow just like a
            // finished one.
            if (self) self->QueueOnMainThread(onComplete);
        });
}

// Unlike TryShowAd, this hands the outcome to the callback directly, without the main-thread
// queue. With no ads manager the callback therefore runs before this method returns.
void GameManager::ShowRewardedVideo(int levelProgress, std::function<void(bool)> onComplete,
                                    CustomAnalytics::RewardedAdTrigger trigger) {
    CustomAnalytics::AnalyticsManager* analytics = CustomAnalytics::AnalyticsManager::Instance();
    std::string levelId = analytics ? analytics->GetAnalyticsLevelId(levelProgress) : "";
    if (analytics) analytics->RewardedAdWatchStarted(levelId, trigger);
    auto onResult = [levelId, trigger, onComplete = std::move(onComplete)](Ads::ShowResult result,
                                                                           bool rewardClaimed) {
        // Being offline when the result arrives counts as earned, whatever the result. The
        // completion event is stricter and also needs a finished ad, so a failed ad while offline
        // passes true to the callback but logs no completion.
        bool earned = rewardClaimed || !IsNetworkPresent();
        if (result == Ads::ShowResult::Finished && earned)
            if (auto* a = CustomAnalytics::AnalyticsManager::Instance())
                a->RewardedAdWatchComplete(levelId, trigger, Ads::ShowResult::Finished);
        if (onComplete) onComplete(earned);
    };
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (!ads) {
        engine::Debug::LogWarning("GameManager: no ads manager; the rewarded ad fails");
        onResult(Ads::ShowResult::Failed, false);
        return;
    }
    ads->ShowRewardedAd(std::move(onResult));
}

// Pushes the choices held in the record at this moment. Without a record neither service is told
// anything, and a later change needs another call.
void GameManager::SetAllConsentSettings() {
    Data::UserData* record = UserData();
    if (!record) return;
    if (auto* ads = Ads::AdsManager::Instance()) ads->SetUserConsent(record->CanCollectAdData());
    if (auto* analytics = CustomAnalytics::AnalyticsManager::Instance())
        analytics->SetUserConsent(record->CanCollectAnalyticsData());
}

// ---------------------------------------------------------------- bookkeeping

void GameManager::OnRateApp(int rating) {
    Data::UserData* record = UserData();
    // A rating of 0 or less does not mark the game as rated, yet it is still reported to
    // analytics.
    if (rating > 0 && record) record->SetPlayerHasRatedGame(true);
    if (auto* analytics = CustomAnalytics::AnalyticsManager::Instance())
        analytics->OnRateApp(rating);
}

void GameManager::OnTutorialStepComplete(Data::TutorialProgress tutorialProgress) {
    Data::UserData* record = UserData();
    if (!record) return;
    // Read before the step is added, because adding the last open step could make the record
    // complete and the event would then no longer count as part of the first run.
    bool firstStart = !record->AllTutorialStepsCompleted();
    if (auto* analytics = CustomAnalytics::AnalyticsManager::Instance())
        analytics->OnTutorialStepComplete(tutorialProgress, firstStart);
    record->AddTutorialProgress(tutorialProgress);
}

void GameManager::OnCreatingSaber(const Saber::SaberSaveData& data, int timeTaken,
                                  float buildAccuracy) {
    Data::UserData* record = UserData();
    if (!record) return;
    // Counted before the event is sent, so the reported total includes the saber just made.
    record->IncrementTotalSabersCreated();
    if (auto* analytics = CustomAnalytics::AnalyticsManager::Instance())
        analytics->OnWeaponCreated(LevelProgress(), record->TotalSabersCreated(),
                                   record->EmptySaberInventoryCount(), Game::WeaponType::Saber,
                                   data.PartIDs(), timeTaken, buildAccuracy);
}

// Only reports the deletion and removes nothing from the record. The empty-slot count is read as
// it stands, so the caller's order decides whether the freed slot is included.
void GameManager::OnDeletingSaber(const Saber::SaberSaveData& data) {
    Data::UserData* record = UserData();
    if (!record) return;
    if (auto* analytics = CustomAnalytics::AnalyticsManager::Instance())
        analytics->OnWeaponDeleted(LevelProgress(), record->EmptySaberInventoryCount(),
                                   Game::WeaponType::Saber, data.PartIDs());
}

// Needs no player record, unlike the saber events, and leaves the unlock itself to the caller.
void GameManager::OnPartUnlocked(const Libraries::PartData& partData) {
    if (auto* analytics = CustomAnalytics::AnalyticsManager::Instance())
        analytics->OnPartUnlock(partData);
}

}  // namespace Orvo::Game
