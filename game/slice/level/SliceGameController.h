#pragma once

#include <functional>
#include <memory>

#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/StaticEvent.h"
#include "framework/audio/SimpleSound.h"
#include "game/saber/GameController.h"
#include "game/slice/level/LevelData.h"

namespace Orvo::Libraries {
class PlanetLevelData;
}
namespace Orvo::Game {
class DamageableSliceable;
class DollyController;
}  // namespace Orvo::Game

namespace Orvo::Game::Saber {

class Player;

// Runs one slice level from its set-up to its result: builds the run state and the saber,
// drives "READY?"/"GO!", ends the level won or failed, handles death, revive, retry, quit and
// skip, and announces each moment through its static events.
//
// A level end still pending on its delay, or asked for twice, does nothing once the level
// has ended or the player has quit (a guard per run, reset by each initialisation).
class SliceGameController : public GameController {
public:
    static constexpr const char* Text_Ready = "READY?";
    static constexpr const char* Text_Go = "GO!";

    static inline engine::StaticEvent<bool> OnGameInitialised;  // bonusGame
    static inline engine::StaticEvent<> OnGameStart;
    static inline engine::StaticEvent<DamageableSliceable&> OnTrackedTargetDeath;
    static inline engine::StaticEvent<const Game::Saber::LevelData&> OnEvaluateTargets;
    // (destructionData, wasBeaten, bonusGame)
    static inline engine::StaticEvent<const Game::Saber::LevelData&, bool, bool> OnLevelEnd;
    static inline engine::StaticEvent<> OnContinueLevelCountdown;
    static inline engine::StaticEvent<> OnContinueLevel;
    static inline engine::StaticEvent<> OnLevelRetry;
    static inline engine::StaticEvent<bool> OnLevelQuit;  // didFail
    static inline engine::StaticEvent<> OnLevelSkipped;

    void OnEnable() override;
    void Update() override;
    void AssignCallbacks() override;
    void UnassignCallbacks() override;

    // Fresh start; the in-level screen, the saber and "READY?" follow one frame later.
    virtual void Initialise();
    // Restore of a run state held across the workshop detour: its counters are copied into
    // this scene's record; a frame later the camera's look-at point is snapped.
    virtual void Initialise(std::shared_ptr<Game::Saber::LevelData> held);
    // Ends the level, won or failed (called by the level-complete trigger).
    void OnLevelEnded();
    // The revive, once the game-over screen granted it.
    void ContinueLevel();
    // Leaves for the map; didFail is whether the run had failed or the player had died.
    void QuitSliceGame();
    void QuitSliceGame(bool didFail);
    // Fills the target list with every DamageableSliceable of the loaded scene, each once.
    void CacheSlicables();

    bool IsBonusLevel() const { return isBonusLevel; }
    Game::Saber::Player* Player() const { return player.Get(); }
    Game::DollyController* DollyController() const { return dollyController.Get(); }
    const std::shared_ptr<Game::Saber::LevelData>& LevelData() const { return levelData; }
    // The level record whose scene was loaded; null without one.
    Libraries::PlanetLevelData* CurrentLevel() const;

    float countdownDuration = 2;
    float destroyEnemiesAroundPlayerRadius = 10;
    engine::Ref<Game::Saber::Player> player;
    // The one-finger saber control and the quick-time deflect, switched here.
    engine::Ref<engine::Behaviour> saberInputController;
    engine::Ref<Game::DollyController> dollyController;
    engine::Ref<Brightforge::Audio::SimpleSound> countdownReadySound;
    engine::Ref<Brightforge::Audio::SimpleSound> countdownGoSound;
    engine::Ref<engine::Behaviour> quicktimeManager;
    engine::EventList<> onEnable;

protected:
    std::shared_ptr<Game::Saber::LevelData> levelData = std::make_shared<Game::Saber::LevelData>();

private:
    using States = Game::Saber::LevelData::LevelStates;

    void LateInitialise();
    void BuildSaber();
    void ReadyGame(std::function<void()> onCountDown);
    void StartCountDown();
    bool LevelIsBeaten() const;
    engine::Routine ShowCompleteScreenWhenCountersFinish();
    void ShowPostCompletionScreens();
    void ShowMultiplierAd();
    void ShowSkipLevelAd();
    // After the restore's cart move: puts the camera's look-at point on its goal.
    engine::Routine SnapCameraLookAt();
    void ResetLevel();
    void RetryFromCompleteScreen();
    void HandlePlayerDied(Game::Saber::Player& dead);
    void OnTargetDeath(DamageableSliceable& target);
    void StopCountdown();
    void LoadSliceScreen(bool pulse, bool powerButton, bool inputPrompt, bool openOnTop);
    void SetSaberInput(bool on);
    void AllowCasting(bool on);
    // `f` wrapped so that it does nothing once this controller is gone.
    std::function<void()> WhileAlive(std::function<void()> f);

    bool isBonusLevel = false;
    bool runEnded = false;
    std::function<void()> onCountDownStart;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game::Saber
