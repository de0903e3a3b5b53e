/*
 * Carries one level run through a chain of callbacks, routines and screens that share levelData
 * and the runEnded guard. A fresh Initialise leads a frame later to LateInitialise, then to
 * ReadyGame and StartCountDown, where play begins. Deaths of tracked targets update levelData, and
 * OnLevelEnded judges the run from it and opens the complete or the failed screen. The buttons of
 * those screens come back here as callbacks for retry, quit, skip or a rewarded video. The
 * Initialise overload that takes a held record skips the countdown and reopens the screen that
 * belongs to the saved state.
 */
#include "game/slice/level/SliceGameController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/utils/RuntimeUtils.h"
#include "game/content/GameSettingsLibrary.h"
#include "game/content/PlanetLibraryExtensions.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoadingManager.h"
#include "game/flow/SceneLoadingManager.h"
#include "game/menus/LevelCompleteScreen.h"
#include "game/menus/LevelFailedScreen.h"
#include "game/menus/UIManager.h"
#include "game/progression/SliceableCurrencyRewardManager.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPartController.h"
#include "game/saber/SaberParts.h"
#include "game/saber/SaberSaveDataExtensions.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/damage/Player.h"
#include "game/slice/hud/SliceScreen.h"
#include "game/slice/level/LevelCompleteTrigger.h"
#include "game/slice/level/LevelScreenData.h"
#include "game/slice/level/MeshRendererAggregate.h"
#include "game/slice/powers/PowerManager.h"
#include "game/slice/rails/DollyController.h"
#include "game/slice/rails/ProximityLookAtController.h"

namespace Orvo::Game::Saber {
namespace {

UI::UIManager* Ui() {
    return UI::UIManager::Instance();
}

Game::SliceableCurrencyRewardManager* Earnings() {
    return Game::SliceableCurrencyRewardManager::Instance();
}

// Returns a reference, so the fallback is a static empty list that outlives the call; a local one
// would dangle. Callers get the empty list when the game manager or its settings are absent.
const std::vector<Libraries::CurrencyAndMultiplier>& EarningsMultipliers() {
    static const std::vector<Libraries::CurrencyAndMultiplier> none;
    GameManager* game = GameManager::Instance();
    Libraries::GameSettingsLibrary* settings = game ? game->GameSettings() : nullptr;
    return settings ? settings->Constants().SliceGameCurrencyEarningsMultipliers() : none;
}

}  // namespace

// The lambdas passed in capture a raw this, so the reference is tested at the time of the call,
// before f can touch the controller. An empty f is skipped too.
std::function<void()> SliceGameController::WhileAlive(std::function<void()> f) {
    engine::Ref<SliceGameController> self(this);
    return [self, f = std::move(f)] {
        if (self.Get() && f) f();
    };
}

void SliceGameController::OnEnable() {
    GameController::OnEnable();
    onEnable.Invoke();
}

void SliceGameController::Update() {
    levelData->Update();
}

// The handlers capture a raw this, so their subscriptions are kept in one list that
// UnassignCallbacks drops as a whole.
void SliceGameController::AssignCallbacks() {
    subscriptions.push_back(DamageableSliceable::OnDeathEvent.Subscribe(
        [this](DamageableSliceable& target) { OnTargetDeath(target); }));
    subscriptions.push_back(Game::Saber::Player::OnDeath.Subscribe(
        [this](Game::Saber::Player& dead) { HandlePlayerDied(dead); }));
    subscriptions.push_back(
        UI::SliceScreen::OnQuitButtonPressed.Subscribe([this] { QuitSliceGame(); }));
}

void SliceGameController::UnassignCallbacks() {
    subscriptions.clear();
}

Libraries::PlanetLevelData* SliceGameController::CurrentLevel() const {
    auto* levels = Levels::LevelLoadingManager::Instance();
    return levels ? levels->CurrentLevelData() : nullptr;
}

// ---------------------------------------------------------------- start

void SliceGameController::Initialise() {
    GameManager* game = GameManager::Instance();
    isBonusLevel = game && game->Progression().HasRequest();
    // Reopens the guard that OnLevelEnded and QuitSliceGame close; left true, this run could not
    // end.
    runEnded = false;
    engine::DollyCart* cart = dollyController ? dollyController->Cart() : nullptr;
    levelData->Initialise(isBonusLevel, cart, States::Active, CurrentLevel());
    // If the controller is destroyed during the one-frame delay, WhileAlive turns the late step
    // into a no-op.
    StartRoutine(Brightforge::Utils::RuntimeUtils::CR_DelayFrames(
        this, 1, WhileAlive([this] { LateInitialise(); })));
}

void SliceGameController::LateInitialise() {
    LoadSliceScreen(false, true, true, false);
    BuildSaber();
    if (engine::Behaviour* quicktime = quicktimeManager.Get()) {
        GameManager* game = GameManager::Instance();
        Data::UserData* record = game ? game->UserData() : nullptr;
        quicktime->SetEnabled(record && record->UseQuicktimeProjectileReflection());
    }
    // Casting stays off through "READY?" and is switched on again by StartCountDown. ReadyGame
    // must come after this line, because without a countdown it calls StartCountDown at once.
    AllowCasting(false);
    ReadyGame({});
    OnGameInitialised.Raise(isBonusLevel);
}

// Shared by the fresh start, the revive and the restore, so the old parts are removed first and
// repeated builds do not pile up. The equipped saber takes precedence; without one the library
// supplies a random saber, and with neither the blade is left with no parts. The blade is
// extinguished here, and StartCountDown ignites it.
void SliceGameController::BuildSaber() {
    Game::Saber::Saber* blade = Saber();
    if (!blade || !blade->PartController()) return;
    blade->PartController()->RemoveAllParts(false);
    blade->ExtinguishBlade(true, {});
    GameManager* game = GameManager::Instance();
    Data::UserData* record = game ? game->UserData() : nullptr;
    Libraries::PartsLibrary* library =
        game && game->ContentManager() ? game->ContentManager()->PartsLibrary() : nullptr;
    std::vector<Libraries::PartData*> parts;
    if (record && record->EquippedSaber())
        parts = SaberSaveDataExtensions::GetPartsData(record->EquippedSaber().get());
    else if (library)
        parts = library->GetRandomSaber();
    for (Libraries::PartData* data : parts)
        if (SaberPart* part = SaberParts::Create(*data)) blade->PartController()->AddPart(*part);
}

// Keeps the callback in onCountDownStart until "READY?" has run out, then StartCountDown calls it.
// When there is no countdown to show, play starts immediately instead of waiting for a callback
// that would not come.
void SliceGameController::ReadyGame(std::function<void()> onCountDown) {
    onCountDownStart = std::move(onCountDown);
    if (Brightforge::Audio::SimpleSound* sound = countdownReadySound.Get()) sound->Play();
    UI::Countdown* countdown = Ui() ? Ui()->Countdown() : nullptr;
    if (countdown)
        countdown->NewCountdown(Text_Ready, countdownDuration,
                                WhileAlive([this] { StartCountDown(); }));
    else
        StartCountDown();
}

// Both a fresh start and a revive pass through here, so OnGameStart is raised for each of them.
// After a revive the stored callback raises OnContinueLevel first; a fresh start stores an empty
// one, hence the test.
void SliceGameController::StartCountDown() {
    if (onCountDownStart) onCountDownStart();
    if (Brightforge::Audio::SimpleSound* sound = countdownGoSound.Get()) sound->Play();
    if (Game::Saber::Saber* blade = Saber()) blade->IgniteBlade(false, {});
    // "GO!" has no follow-up callback: casting and OnGameStart do not wait for it to disappear.
    if (UI::Countdown* countdown = Ui() ? Ui()->Countdown() : nullptr)
        countdown->NewCountdown(Text_Go, countdownDuration, {});
    AllowCasting(true);
    OnGameStart.Raise();
}

// ---------------------------------------------------------------- play

void SliceGameController::OnTargetDeath(DamageableSliceable& target) {
    // A target that levelData does not give up as one of its own raises neither event, so
    // listeners hear of tracked targets alone.
    if (!levelData->RemoveTarget(target)) return;
    OnTrackedTargetDeath.Raise(target);
    OnEvaluateTargets.Raise(*levelData);
}

// A bonus level counts as beaten whatever was destroyed, and so does a scene without a level
// record, which has no requirement to compare with. Otherwise the record judges the destroyed
// percentage.
bool SliceGameController::LevelIsBeaten() const {
    if (isBonusLevel) return true;
    Libraries::PlanetLevelData* level = CurrentLevel();
    return !level || level->DestructionMeetsRequirement(levelData->TargetDestroyedPercent());
}

void SliceGameController::OnLevelEnded() {
    if (runEnded) return;
    runEnded = true;
    const bool beaten = LevelIsBeaten();
    if (beaten) {
        // The routine begins by waiting a frame, so LevelState is set and OnLevelEnd is raised
        // before the complete screen is loaded.
        StartRoutine(ShowCompleteScreenWhenCountersFinish());
        levelData->LevelState = States::LevelComplete;
    } else {
        UI::LevelFailedScreenData failed{WhileAlive([this] { ShowSkipLevelAd(); }),
                                         WhileAlive([this] { ResetLevel(); }),
                                         WhileAlive([this] { QuitSliceGame(); })};
        UI::LoadScreen(Ui() ? Ui()->LevelFailedScreen() : nullptr, std::move(failed), false);
        // Loaded after the failed screen and with openOnTop set, unlike the other loads of the
        // slice screen here.
        LoadSliceScreen(true, false, false, true);
        levelData->LevelState = States::LevelFailed;
    }
    OnLevelEnd.Raise(*levelData, beaten, isBonusLevel);
}

engine::Routine SliceGameController::ShowCompleteScreenWhenCountersFinish() {
    co_await engine::WaitForNextFrame{};
    // Earnings are read after the reward manager stops reporting work, so the screen does not get
    // amounts taken midway. The manager is fetched anew on each pass, and the loop also ends if it
    // disappears.
    while (Earnings() && Earnings()->IsWorking())
        co_await engine::WaitForNextFrame{};
    // The two empty fields are the earnings, which are filled in below when a reward manager
    // exists and otherwise stay empty.
    UI::LevelCompleteScreenData complete{levelData.get(),
                                         {},
                                         {},
                                         WhileAlive([this] { ShowPostCompletionScreens(); }),
                                         WhileAlive([this] { ShowMultiplierAd(); }),
                                         WhileAlive([this] { RetryFromCompleteScreen(); })};
    if (Game::SliceableCurrencyRewardManager* earnings = Earnings()) {
        complete.currencyEarningsMultiplied =
            earnings->GetMultipliedCurrencyEarnings(EarningsMultipliers());
        complete.wonCurrenciesAndAmount = earnings->CurrencyEarnings();
    }
    UI::LoadScreen(Ui() ? Ui()->LevelCompleteScreen() : nullptr, std::move(complete), false);
}

// The callback captures nothing and looks up the manager and screen again when the video ends, so
// it does not depend on this controller still existing.
void SliceGameController::ShowMultiplierAd() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->ShowRewardedVideo(
        game->LevelProgress(),
        [](bool watched) {
            Game::SliceableCurrencyRewardManager* earnings = Earnings();
            // Multiplying comes before CurrencyEarnings is read below, so a watched video hands
            // the screen the new amounts. An unwatched one hands over the amounts unchanged.
            if (watched && earnings) earnings->MultiplyCurrenyEarnings(EarningsMultipliers());
            auto* screen = dynamic_cast<UI::LevelCompleteScreen*>(Ui() ? Ui()->LevelCompleteScreen()
                                                                       : nullptr);
            if (screen)
                screen->OnPostAdWatch(watched, earnings ? earnings->CurrencyEarnings()
                                                        : std::vector<Game::CurrencyAndAmount>{});
        },
        CustomAnalytics::RewardedAdTrigger::CurrencyRewardMultiplied);
}

void SliceGameController::RetryFromCompleteScreen() {
    if (Libraries::PlanetLevelData* level = CurrentLevel()) {
        if (GameManager* game = GameManager::Instance()) game->LoadLevel(level);
        return;
    }
    // Without a level record the scene played is loaded again and its controller started.
    auto* scenes = Levels::SceneLoadingManager::Instance();
    if (!scenes) return;
    // The callback captures no this, since the reload may have replaced this controller; it starts
    // whichever slice controller the game manager holds by then.
    scenes->ReloadScene([](const std::string&) {
        GameManager* game = GameManager::Instance();
        if (auto* level = game ? dynamic_cast<SliceGameController*>(game->Controller()) : nullptr)
            level->Initialise();
    });
}

// Reached from the complete screen and from a skipped level. On the final level the post-level
// flow is handed to the end-game screen as its callback; on others it runs at once. The bonus flag
// is copied into that callback so that it can run later without this controller.
void SliceGameController::ShowPostCompletionScreens() {
    if (Game::Saber::Saber* blade = Saber()) blade->gameObject().SetActive(false);
    GameManager* game = GameManager::Instance();
    const bool bonus = isBonusLevel;
    auto postLevel = [bonus] {
        if (GameManager* manager = GameManager::Instance()) manager->InitiatePostLevelFlow(bonus);
    };
    Libraries::PlanetLibrary* planets = game ? game->PlanetLibrary() : nullptr;
    if (planets && Libraries::PlanetLibraryExtensions::IsFinalLevel(*planets, CurrentLevel()))
        UI::LoadScreen(Ui() ? Ui()->EndGameScreen() : nullptr, UI::EndGameScreenData{postLevel},
                       false);
    else
        postLevel();
    levelData->Clear();
}

// The failed screen is told the outcome in either case, even if the controller has gone. The skip
// itself needs both a watched video and a live controller, and then joins the path taken after a
// win.
void SliceGameController::ShowSkipLevelAd() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // WhileAlive wraps callbacks without arguments, and this one receives a bool, so the same
    // liveness check is written out by hand.
    engine::Ref<SliceGameController> self(this);
    game->ShowRewardedVideo(
        game->LevelProgress(),
        [self](bool watched) {
            if (auto* failed = dynamic_cast<UI::LevelFailedScreen*>(Ui() ? Ui()->LevelFailedScreen()
                                                                         : nullptr))
                failed->OnSkipAdFinished(watched);
            SliceGameController* controller = self.Get();
            if (!controller || !watched) return;
            OnLevelSkipped.Raise();
            controller->ShowPostCompletionScreens();
        },
        CustomAnalytics::RewardedAdTrigger::SkipLevel);
}

// ---------------------------------------------------------------- death and revive

void SliceGameController::HandlePlayerDied(Game::Saber::Player&) {
    StopCountdown();
    UI::GameOverScreenData over{WhileAlive([this] { ContinueLevel(); }),
                                WhileAlive([this] { ResetLevel(); }),
                                WhileAlive([this] { QuitSliceGame(true); }), true};
    UI::LoadScreen(Ui() ? Ui()->GameOverScreen() : nullptr, std::move(over), false);
    levelData->LevelState = States::GameOver;
    SetSaberInput(false);
}

void SliceGameController::ContinueLevel() {
    BuildSaber();
    LoadSliceScreen(false, true, false, false);
    // Going back to Active also matters for a later quit: a player who dies, revives and then
    // quits is reported with didFail false, not as a game over.
    levelData->LevelState = States::Active;
    SetSaberInput(true);
    OnContinueLevelCountdown.Raise();
    ReadyGame([] { OnContinueLevel.Raise(); });
}

// ---------------------------------------------------------------- leaving

void SliceGameController::ResetLevel() {
    levelData->Clear();
    OnLevelRetry.Raise();
    if (GameManager* game = GameManager::Instance()) game->OnSliceGameRetry();
}

// The state is read before the other overload clears levelData. GameOver and LevelFailed give
// true; Active and LevelComplete give false.
void SliceGameController::QuitSliceGame() {
    QuitSliceGame(levelData->LevelState == States::GameOver ||
                  levelData->LevelState == States::LevelFailed);
}

void SliceGameController::QuitSliceGame(bool didFail) {
    // Closed before OnLevelQuit is raised, so neither a listener nor a delayed level end can still
    // finish the run.
    runEnded = true;
    OnLevelQuit.Raise(didFail);
    // Drops routines still waiting, such as the late initialisation or the wait for the complete
    // screen, which would otherwise act after the quit.
    StopAllRoutines();
    levelData->Clear();
    // The flag belongs to the power manager, not to this controller, so a quit during "READY?"
    // would otherwise leave casting off there.
    AllowCasting(true);
    StopCountdown();
    if (GameManager* game = GameManager::Instance()) game->OnSliceGameQuit(isBonusLevel);
}

void SliceGameController::StopCountdown() {
    if (UI::Countdown* countdown = Ui() ? Ui()->Countdown() : nullptr) countdown->Stop();
    if (Brightforge::Audio::SimpleSound* sound = countdownReadySound.Get()) sound->Stop();
    if (Brightforge::Audio::SimpleSound* sound = countdownGoSound.Get()) sound->Stop();
}

// ---------------------------------------------------------------- restore

void SliceGameController::Initialise(std::shared_ptr<Game::Saber::LevelData> held) {
    runEnded = false;
    if (held && held != levelData) {
        isBonusLevel = held->IsBonusLevel();
        levelData->Initialize(*held);
    }
    BuildSaber();
    for (const engine::Ref<Utils::MeshRendererAggregate>& aggregate :
         Utils::MeshRendererAggregate::AllMeshRendererAggregates())
        if (aggregate) aggregate->EnableCachedMeshRenderers();
    switch (levelData->LevelState) {
        // The failed state is rebuilt by ending the level again through the trigger, which relies
        // on runEnded having been reset above.
        case States::LevelFailed:
            if (LevelCompleteTrigger* trigger = LevelCompleteTrigger::Instance())
                trigger->TriggerLevelCompleteInstantly();
            else
                engine::Debug::LogError("No level complete trigger found.");
            break;
        case States::GameOver: {
            UI::GameOverScreenData over{WhileAlive([this] { ContinueLevel(); }),
                                        WhileAlive([this] { ResetLevel(); }),
                                        WhileAlive([this] { QuitSliceGame(true); }), false};
            UI::LoadScreen(Ui() ? Ui()->GameOverScreen() : nullptr, std::move(over), false);
            if (Game::Saber::Player* alive = player.Get()) alive->SetAsDead();
            SetSaberInput(false);
            break;
        }
        // Active and LevelComplete have no screen to restore and are logged; the cart placement
        // below still follows.
        default:
            engine::Debug::LogError("There is no handling of state " +
                                    std::string(ToString(levelData->LevelState)));
    }
    if (Game::DollyController* dolly = dollyController.Get()) {
        // Enemies are cleared around the saved path position, measured as a distance along the
        // path, before the cart is put there. With the default radius this covers 10 units around
        // that point.
        if (const engine::SmoothPathComponent* path = dolly->Path())
            Game::Saber::Player::DestroyEnemiesInArea(
                path->EvaluatePosition(levelData->DollyPosition(), engine::PositionUnits::Distance),
                destroyEnemiesAroundPlayerRadius);
        dolly->SetPosition(levelData->DollyPosition());
        // The cart is held at the restored position, so moving on needs a separate start.
        dolly->StopDolly();
    }
    StartRoutine(SnapCameraLookAt());
}

engine::Routine SliceGameController::SnapCameraLookAt() {
    co_await engine::WaitForNextFrame{};  // a frame's physics steps run before its routines
    co_await engine::WaitForEndOfFrame{};
    if (Game::ProximityLookAtController* lookAt =
            engine::FindObjectOfType<Game::ProximityLookAtController>())
        lookAt->SnapLookAt();
    else
        engine::Debug::LogError("Couldn't find proximityLookAtTarget script");
}

// ---------------------------------------------------------------- helpers

void SliceGameController::CacheSlicables() {
    // Emptying the record first keeps a second call from adding the same targets again.
    levelData->Clear();
    for (DamageableSliceable* target : engine::FindObjectsOfType<DamageableSliceable>(true))
        levelData->AddTarget(*target);
}

void SliceGameController::LoadSliceScreen(bool pulse, bool powerButton, bool inputPrompt,
                                          bool openOnTop) {
    UI::LoadScreen(Ui() ? Ui()->SliceScreen() : nullptr,
                   UI::SaberSliceScreenData{player.Get(), pulse, powerButton, inputPrompt},
                   openOnTop);
}

void SliceGameController::SetSaberInput(bool on) {
    if (engine::Behaviour* input = saberInputController.Get()) input->SetEnabled(on);
}

void SliceGameController::AllowCasting(bool on) {
    if (Powers::PowerManager* powers = Powers::PowerManager::Instance()) powers->AllowCasting = on;
}

}  // namespace Orvo::Game::Saber
