#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/controllers/Controller.h"
#include "framework/controllers/IControlManager.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/content/ContentManager.h"
#include "game/content/SaberSaveData.h"
#include "game/flow/DebugController.h"
#include "game/flow/FlowProgression.h"
#include "game/progression/TutorialProgress.h"
#include "game/progression/UserData.h"
#include "game/slice/level/LevelData.h"
#include "services/ads/AdTriggers.h"

namespace Orvo::UI {
class UIManager;
}
namespace Orvo::Levels {
class SceneLoadingManager;
class LevelLoadingManager;
}  // namespace Orvo::Levels
namespace Orvo::Game::Saber {
class SliceGameController;
}

namespace Orvo::Game {

// The flow facade of the game: the manager every other subsystem asks for the player record,
// the level progress, the current scene controller and the other managers, and through which
// every ad is requested. It sits on the persistent manager object that also carries the
// player record and the developer options.
//
// Start-up (at Start): the display settings, then a wait until this manager, the content
// manager, an ads manager with a mediator and a loaded player record all exist; then
// OnGameInitialised is raised once, every scene but the active one is unloaded and the
// level-select screen opens. The network watch polls reachability every
// `networkTestInterval` seconds of real time from Start on.
//
// Every continuation of TryShowAd runs from the main-thread queue in a later frame, also when
// no ad is shown or the ad reports inside the call.
class GameManager : public Brightforge::Utils::SingletonComponent<GameManager>,
                    public IControlManager {
public:
    static inline engine::Event<> OnGameInitialised;
    // Whether OnGameInitialised has been raised (for components enabled after it).
    bool IsGameInitialised() const { return gameInitialised; }
    static inline engine::Event<bool> OnNetworkPresenceChanged;  // connected

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // ---- managers and content (empty while a manager has not woken)
    Game::ContentManager* ContentManager() const { return Game::ContentManager::Instance(); }
    UI::UIManager* UIManager() const;
    Levels::SceneLoadingManager* SceneLoadingManager() const;
    Levels::LevelLoadingManager* LevelLoadingManager() const;
    Libraries::GameSettingsLibrary* GameSettings() const;
    Libraries::PlanetLibrary* PlanetLibrary() const;
    // The progress managers the flow talks to; a stand-in answering "nothing pending" until
    // they are given. The object given must outlive its use here.
    IFlowProgression& Progression() { return progression ? *progression : standInProgression; }
    void SetProgression(IFlowProgression* value) { progression = value; }

    // The record set in the scene, else the one on this object (looked up on first use).
    Data::UserData* UserData();
    // The number of completed levels: the overall index of the current level.
    int LevelProgress();
    // The level at the overall index LevelProgress; null past the last level.
    Libraries::PlanetLevelData* CurrentLevel();

    // The active mode controller (the workshop's or the level's), empty at start.
    Game::Controller* Controller() const override { return controller.Get(); }
    void SetController(Game::Controller* value) override { controller = value; }

    bool IsRewardedAdShowing() const;
    bool NetworkPresence() const { return _networkPresence; }
    // Raises OnNetworkPresenceChanged(value) on a change, before the value is stored.
    void SetNetworkPresence(bool value);

    bool IsLevelComplete(int index);
    bool IsLevelCurrent(int index);
    int GetCurrentPlanetIndex();
    bool IsPlanetCurrent(const Libraries::PlanetData* planetData);
    bool IsPlanetComplete(const Libraries::PlanetData* planetData);

    // ---- services
    static bool IsNetworkPresent();
    // Keeps the aspect ratio at a width of at most `targetResolution`; skipped (with a
    // warning) when the screen reports a width or height of 0.
    void ClampResolution(int targetResolution);
    void SetFrameRate(int newTarget);
    // Screen DPI times `multipler`; a screen DPI of 0 or less leaves it unchanged (warning).
    void SetTouchReferenceDPI(float multipler);
    void SetSleepTimeout(int neverSleep);

    void TryShowAd(int levelProgress, std::function<void()> onComplete,
                   CustomAnalytics::InterstitialAdTrigger trigger);
    void ShowRewardedVideo(int levelProgress, std::function<void(bool)> onComplete,
                           CustomAnalytics::RewardedAdTrigger trigger);
    void SetAllConsentSettings();
    void OnRateApp(int rating);
    void OnTutorialStepComplete(Data::TutorialProgress tutorialProgress);
    void OnCreatingSaber(const Saber::SaberSaveData& data, int timeTaken, float buildAccuracy);
    void OnDeletingSaber(const Saber::SaberSaveData& data);
    void OnPartUnlocked(const Libraries::PartData& partData);
    // Waits (testing once per frame, from the next frame) until the condition holds, then
    // calls `onConditionMet` when given.
    engine::Routine CR_WaitUntil(std::function<bool()> conditionFunction,
                                 std::function<void()> onConditionMet);

    // ---- level, workshop and post-level flow
    void OnLevelSelect();
    void LoadCurrentLevel();
    void LoadLevel(Libraries::PlanetLevelData* level);
    void LoadLevelWithData(std::shared_ptr<Saber::LevelData> data);
    void LoadBonusLevel();
    void OnSliceGameRetry();
    void OnSliceGameQuit(bool isBonusLevel);
    void ArmouryScreen_OnBuildButtonPressed();
    void OnBuildComplete(bool wasCustomerBuild);
    void OnBuildQuit(bool wasCustomerBuild);
    void InitiatePostLevelFlow(bool wasBonusLevel);
    void OnLevelEnd(const Saber::LevelData& destructionData, bool beaten, bool isBonusLevel);
    void OnLevelSkipped();

    bool HasProgressContent();
    bool CanRateApp() const { return false; }
    // The run state held through a workshop detour; null when none is held.
    const std::shared_ptr<Saber::LevelData>& HeldLevelData() const { return gameData; }

    engine::Ref<Data::UserData> userData;
    engine::Ref<DeveloperTools::DebugController> debugController;
    float defaultDPIMultipler = 2;
    int targetFrameRate = 120;
    int targetResolution = 1080;
    float networkTestInterval = 0.2f;

private:
    engine::Routine CR_WaitForManagers();
    engine::Routine InitialiseAds();
    engine::Routine CR_TestNetworkAvailability();
    engine::Routine PostLevelProgressRoutine();
    void StartGame();

    void OpenCustomerRequestScreen(Libraries::CustomerRequestData& order,
                                   std::function<void()> onOrderRejected);
    void OpenArmouryScreen();
    void OpenLevelSelectScreen(std::function<void()> onLoad = {});
    void FadeToBuildScene();
    void FadeToDefaultState(std::function<void()> onLoad);
    void LoadLevelThen(Libraries::PlanetLevelData* level,
                       std::shared_ptr<Saber::LevelData> failedLevelData);
    // Waits for a level controller other than `outgoing` (the one registered when the load
    // was asked for) and initialises it.
    void StartSliceGame(std::shared_ptr<Saber::LevelData> failedLevelData,
                        engine::Ref<Game::Controller> outgoing);
    void TryIncrementLevelProgress();
    void OnLevelLoaded(bool isBonusLevel);
    void OnLevelFailed();
    void OnLevelQuit(bool didFail);
    void TryShowProgress(bool wasBonusLevel);
    void ShowProgress();
    void OnPartProgressScreenFinished(bool partUnlocked, const Libraries::PartData* unlockedPart);
    bool TryShowPartUnlockScreen(bool partWasUnlocked, const Libraries::PartData* unlockedPart);
    void SaveAtEndOfFrame();
    void QueueOnMainThread(std::function<void()> action);

    std::shared_ptr<Saber::LevelData> gameData;
    bool _networkPresence = false;
    bool gameInitialised = false;
    engine::Ref<Game::Controller> controller;
    IFlowProgression* progression = nullptr;
    StandInProgression standInProgression;
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription giftSequenceSubscription;
};

}  // namespace Orvo::Game
