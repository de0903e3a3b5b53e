// The level, workshop and post-level flow of the game manager.

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "game/content/PlanetLibraryExtensions.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoadingManager.h"
#include "game/flow/PlanetLevelDataExtensions.h"
#include "game/flow/SceneLoadingManager.h"
#include "game/menus/UIManager.h"
#include "game/progression/PartUnlockManager.h"
#include "game/slice/level/SliceGameController.h"
#include "services/analytics/AnalyticsManager.h"

namespace Orvo::Game {

namespace Planets = Libraries::PlanetLibraryExtensions;
using Saber::SliceGameController;

namespace {

// A callback that does nothing once the game manager is gone (screens, fades and scene loads
// keep callbacks beyond the manager's reach).
template <typename F>
auto WhileAlive(GameManager* owner, F f) {
    // The Ref is tested on each call, so a callback that comes after the manager is destroyed does
    // nothing. This is what makes the bare `this` captured by the wrapped lambdas usable.
    // Arguments are forwarded unchanged, so the same wrapper serves callbacks with and without
    // parameters.
    return [self = engine::Ref<GameManager>(owner), f = std::move(f)](auto&&... args) {
        if (self) f(std::forward<decltype(args)>(args)...);
    };
}

CustomAnalytics::AnalyticsManager* Analytics() {
    return CustomAnalytics::AnalyticsManager::Instance();
}

}  // namespace

// ---------------------------------------------------------------- level select

void GameManager::OnLevelSelect() {
    // Drops the subscription of an earlier call first, so that repeated calls do not leave an old
    // handler that opens the level-select screen a second time.
    giftSequenceSubscription.Reset();
    // The order of precedence is gift, then pending customer order, then armoury. A shown gift
    // ends this call, and the level-select screen follows when the gift sequence reports its end.
    if (Progression().TryShowGiftScreen()) {
        giftSequenceSubscription = Progression().GiftSequenceFinished().Subscribe(
            WhileAlive(this, [this] { OpenLevelSelectScreen(); }));
        return;
    }
    Libraries::CustomerRequestData* order = nullptr;
    Libraries::PlanetLevelData* level = CurrentLevel();
    if (level && Libraries::PlanetLevelDataExtensions::TryGetPendingOrder(*level, order)) {
        OpenCustomerRequestScreen(*order, WhileAlive(this, [this] { OpenLevelSelectScreen(); }));
        return;
    }
    OpenArmouryScreen();
}

// Shows the order with two answers. Accepting leads to the build scene, while rejecting records
// the refusal and then runs `onOrderRejected`, which lets each caller choose where the player goes
// next.
void GameManager::OpenCustomerRequestScreen(Libraries::CustomerRequestData& order,
                                            std::function<void()> onOrderRejected) {
    ::UIScreen<UI::CustomerRequestScreenData>* screen =
        UIManager() ? UIManager()->CustomerRequestScreen() : nullptr;
    // Both answers keep this plain pointer, so the order record has to outlive the screen.
    Libraries::CustomerRequestData* offered = &order;
    // The refusal is recorded before the continuation runs, so whatever opens next already finds
    // the order answered.
    auto reject = WhileAlive(this, [this, offered, onOrderRejected] {
        Progression().OnOrderReject(*offered);
        if (onOrderRejected) onOrderRejected();
    });
    // An order nobody can answer would keep its level from being played.
    if (!screen) {
        engine::Debug::LogWarning("GameManager: no customer-order screen to show the order '" +
                                  order.Id() + "'; it is declined");
        reject();
        return;
    }
    auto accept = WhileAlive(this, [this, offered] {
        Progression().OnOrderAccept(*offered);
        FadeToBuildScene();
    });
    screen->Load(UI::CustomerRequestScreenData(offered, accept, reject), false);
}

void GameManager::OpenArmouryScreen() {
    if (UIScreen<>* armoury = UIManager() ? UIManager()->ArmouryScreen() : nullptr)
        armoury->Load(true);
    else
        engine::Debug::LogWarning("GameManager: no armoury screen to open");
}

// `onLoad` runs right after the screen is asked to load, and also when there is no screen, so a
// caller's next step is not lost. It may be empty.
void GameManager::OpenLevelSelectScreen(std::function<void()> onLoad) {
    if (UIScreen<>* levelSelect = UIManager() ? UIManager()->LevelSelectScreen() : nullptr) {
        engine::Debug::Log("GameManager: opening the level-select screen");
        levelSelect->Load(false);
    } else {
        engine::Debug::LogWarning("GameManager: no level-select screen to open");
    }
    if (onLoad) onLoad();
}

// ---------------------------------------------------------------- loading levels

void GameManager::LoadCurrentLevel() {
    LoadLevelThen(CurrentLevel(), nullptr);
}

void GameManager::LoadLevel(Libraries::PlanetLevelData* level) {
    LoadLevelThen(level, nullptr);
}

// Resumes a level from kept run state. Null data, or data without a level record, passes a null
// level on, which TryLoadLevel answers with an error and no callback.
void GameManager::LoadLevelWithData(std::shared_ptr<Saber::LevelData> data) {
    Libraries::PlanetLevelData* level = data ? data->planetLevelData : nullptr;
    LoadLevelThen(level, std::move(data));
}

// Common path of the three public loaders: fade out, load the scene, then wait for the new level's
// controller. `failedLevelData` is the run state to continue with, and null means a fresh start.
void GameManager::LoadLevelThen(Libraries::PlanetLevelData* level,
                                std::shared_ptr<Saber::LevelData> failedLevelData) {
    // Runs only after the fade, so the loading manager and the outgoing controller are looked up
    // at that moment and not when the load was requested.
    auto load = [this, level, failedLevelData] {
        Levels::LevelLoadingManager* levels = LevelLoadingManager();
        if (!levels) {
            engine::Debug::LogError("GameManager: no LevelLoadingManager to load a level");
            return;
        }
        // Remembered before the load because TryLoadLevel calls back at once, while the old
        // scene's controller may still be in place. StartSliceGame needs it to tell the old
        // controller from the new one.
        engine::Ref<Game::Controller> outgoing = controller;
        levels->TryLoadLevel(level, WhileAlive(this, [this, failedLevelData, outgoing] {
                                 StartSliceGame(failedLevelData, outgoing);
                             }));
    };
    if (UI::UIManager* ui = UIManager())
        ui->FastFadeOut(WhileAlive(this, load));
    else
        load();
}

// Waits for the loaded scene's controller to take its place in `controller`, then initialises it.
// The level, bonus and retry paths all end here.
void GameManager::StartSliceGame(std::shared_ptr<Saber::LevelData> failedLevelData,
                                 engine::Ref<Game::Controller> outgoing) {
    // False while there is no controller, while it is marked for destruction, while it is still
    // the outgoing one, or while it is of another type. Without the comparison, going from one
    // level to another would initialise the old level's controller.
    auto isNewLevelController = [this, outgoing] {
        Game::Controller* current = controller.Get();
        return current && !current->IsDestroyMarked() && !(controller == outgoing) &&
               dynamic_cast<SliceGameController*>(current);
    };
    auto initialise = [this, failedLevelData] {
        // The controller is read and cast again here, since the predicate yields only a yes or no.
        auto* level = dynamic_cast<SliceGameController*>(controller.Get());
        if (!level) return;
        if (failedLevelData)
            level->Initialise(failedLevelData);
        else
            level->Initialise();
    };
    StartRoutine(CR_WaitUntil(isNewLevelController, initialise));
}

// Loads the bonus scene named by the active customer request. It goes straight to the scene
// manager, so the level loading manager's current level does not change, and without an active
// request nothing is loaded.
void GameManager::LoadBonusLevel() {
    Libraries::CustomerRequestData* order =
        Progression().HasRequest() ? Progression().ActiveRequest() : nullptr;
    if (!order) {
        engine::Debug::LogError("CustomerRequestManager does not contain an active request");
        return;
    }
    // The name is copied before the fade, so the load no longer depends on the request record when
    // the fade ends.
    std::string scene = order->BonusLevelName();
    auto load = [this, scene] {
        Levels::SceneLoadingManager* scenes = SceneLoadingManager();
        if (!scenes) return;
        engine::Ref<Game::Controller> outgoing = controller;
        scenes->LoadScene(scene, WhileAlive(this, [this, outgoing](const std::string&) {
                              StartSliceGame(nullptr, outgoing);
                          }));
    };
    if (UI::UIManager* ui = UIManager())
        ui->FastFadeOut(WhileAlive(this, load));
    else
        load();
}

// ---------------------------------------------------------------- level events

void GameManager::OnLevelLoaded(bool isBonusLevel) {
    // A bonus level counts no attempt and reports no start; CurrentLevelData would still name the
    // planet level loaded before it.
    if (isBonusLevel) return;
    if (Data::UserData* record = UserData()) record->IncrementLevelAttempts();
    Levels::LevelLoadingManager* levels = LevelLoadingManager();
    Libraries::PlanetLevelData* level = levels ? levels->CurrentLevelData() : nullptr;
    if (auto* analytics = Analytics()) analytics->OnSaberLevelStarted(level);
}

// Progress and analytics apply to planet levels only, but the save is scheduled for bonus levels
// too.
void GameManager::OnLevelEnd(const Saber::LevelData& destructionData, bool beaten,
                             bool isBonusLevel) {
    if (!isBonusLevel) {
        Levels::LevelLoadingManager* levels = LevelLoadingManager();
        Libraries::PlanetLevelData* level = levels ? levels->CurrentLevelData() : nullptr;
        if (beaten) {
            TryIncrementLevelProgress();
            // Scales destruction to the required share. With 0.45 destroyed and a target of 0.6
            // the result is 0.75, while 0.9 against 0.6 gives 1.5 and is capped at 1.
            float percent = destructionData.TotalDestroyedPercent() / destructionData.targetPercent;
            percent = percent >= 0 ? std::min(percent, 1.0f) : 0.0f;  // NaN gives 0
            if (auto* analytics = Analytics()) analytics->OnSaberLevelComplete(level, percent);
        } else if (auto* analytics = Analytics()) {
            analytics->OnSaberLevelFailed(level);
        }
    }
    SaveAtEndOfFrame();
}

// After every handler of the level end has run (the level's currency is banked first).
void GameManager::SaveAtEndOfFrame() {
    // The lambda captures nothing, and it has to stay so: the closure is a temporary that is gone
    // by the time the routine resumes, so a captured variable would dangle.
    StartRoutine([]() -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        if (SaveManager* save = SaveManager::Instance()) save->Save();
    }());
}

// Advances progress only for a level at or beyond the current progress index. With progress 7,
// beating level 7 advances it and replaying level 3 does not; at the final level index it stays
// put.
void GameManager::TryIncrementLevelProgress() {
    Data::UserData* record = UserData();
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    if (!record || !planets) return;
    int progress = record->LevelProgress();
    Levels::LevelLoadingManager* levels = LevelLoadingManager();
    Libraries::PlanetLevelData* played = levels ? levels->CurrentLevelData() : nullptr;
    if (!Planets::IsFinalLevelIndex(*planets, progress) && played &&
        played->LevelIndex() >= progress)
        record->IncrementLevelProgress();
    // Reached for replays and for the final level as well, because only a missing record or planet
    // library returns earlier.
    OnTutorialStepComplete(Data::TutorialProgress::SliceGameplay);
}

// Reports the level at the player's progress index, as OnLevelQuit does, whereas OnLevelEnd
// reports the loading manager's current level. Without a planet library the reported level is
// null.
void GameManager::OnLevelFailed() {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    Libraries::PlanetLevelData* level =
        planets ? Planets::GetPlanetLevelData(*planets, LevelProgress()) : nullptr;
    if (auto* analytics = Analytics()) analytics->OnSaberLevelFailed(level);
}

void GameManager::OnLevelQuit(bool didFail) {
    Libraries::PlanetLibrary* planets = PlanetLibrary();
    Libraries::PlanetLevelData* level =
        planets ? Planets::GetPlanetLevelData(*planets, LevelProgress()) : nullptr;
    if (auto* analytics = Analytics()) analytics->OnSaberLevelQuit(level, didFail);
}

void GameManager::OnLevelSkipped() {
    TryIncrementLevelProgress();
    if (SaveManager* save = SaveManager::Instance()) save->Save();
}

// ---------------------------------------------------------------- retry and quit

void GameManager::OnSliceGameRetry() {
    // Reloads whichever scene is active, so a retry works for bonus levels too and leaves the
    // recorded current level alone. Passing null run state makes the new controller start afresh.
    TryShowAd(
        LevelProgress(),
        WhileAlive(this,
                   [this] {
                       Levels::SceneLoadingManager* scenes = SceneLoadingManager();
                       if (!scenes) return;
                       // Taken before the reload for the same reason as in LoadLevelThen: the new
                       // controller is recognised by being different from this one.
                       engine::Ref<Game::Controller> outgoing = controller;
                       scenes->ReloadScene(WhileAlive(this, [this, outgoing](const std::string&) {
                           StartSliceGame(nullptr, outgoing);
                       }));
                   }),
        CustomAnalytics::InterstitialAdTrigger::RetryLevel);
}

void GameManager::OnSliceGameQuit(bool isBonusLevel) {
    // Leaving a bonus level gives up its request, after which LoadBonusLevel finds nothing to load
    // until another request is active.
    if (isBonusLevel) Progression().ClearRequest();
    TryShowAd(LevelProgress(), WhileAlive(this, [this] { FadeToDefaultState({}); }),
              CustomAnalytics::InterstitialAdTrigger::QuitLevel);
}

// ---------------------------------------------------------------- workshop detour

void GameManager::ArmouryScreen_OnBuildButtonPressed() {
    // Keeps the running level's state across the workshop visit, and OnBuildQuit resumes from it.
    // When the controller is not a level, `gameData` is left as it was.
    if (auto* level = dynamic_cast<SliceGameController*>(controller.Get()))
        gameData = level->LevelData();
    FadeToBuildScene();
}

void GameManager::FadeToBuildScene() {
    // Without a scene manager or planet library the fade still happens but no scene is loaded.
    auto load = [this] {
        Libraries::PlanetLibrary* planets = PlanetLibrary();
        if (Levels::SceneLoadingManager* scenes = SceneLoadingManager(); scenes && planets)
            scenes->LoadScene(planets->Constants().buildlevelId);
    };
    if (UI::UIManager* ui = UIManager())
        ui->FastFadeOut(WhileAlive(this, load));
    else
        load();
}

void GameManager::OnBuildComplete(bool wasCustomerBuild) {
    TryShowAd(LevelProgress(),
              WhileAlive(this, [this, wasCustomerBuild] { OnBuildQuit(wasCustomerBuild); }),
              CustomAnalytics::InterstitialAdTrigger::BuildComplete);
}

// Chooses where the workshop leads. A held level run comes first, even after a customer build; a
// customer build then checks for a pending order, and any other build returns to the armoury.
void GameManager::OnBuildQuit(bool wasCustomerBuild) {
    if (gameData) {
        // Emptied before the load starts, so the kept run is resumed once and a later workshop
        // visit does not find it again.
        std::shared_ptr<Saber::LevelData> held = std::move(gameData);
        gameData.reset();
        LoadLevelWithData(std::move(held));
        return;
    }
    if (wasCustomerBuild) {
        Libraries::CustomerRequestData* order = nullptr;
        Libraries::PlanetLevelData* level = CurrentLevel();
        // A customer build can end with its order still unanswered. The order is then offered
        // again over the level-select screen, and refusing it returns to the default state.
        if (level && Libraries::PlanetLevelDataExtensions::TryGetPendingOrder(*level, order)) {
            FadeToDefaultState(WhileAlive(this, [this, order] {
                OpenCustomerRequestScreen(*order,
                                          WhileAlive(this, [this] { FadeToDefaultState({}); }));
            }));
        } else {
            FadeToDefaultState({});
        }
        return;
    }
    FadeToDefaultState(WhileAlive(this, [this] { OpenArmouryScreen(); }));
}

// ---------------------------------------------------------------- back to the menus

void GameManager::FadeToDefaultState(std::function<void()> onLoad) {
    Libraries::GameSettingsLibrary* settings = GameSettings();
    if (Levels::SceneLoadingManager* scenes = SceneLoadingManager(); scenes && settings)
        scenes->UnloadActiveScene(settings->Constants().FallbackScene());
    auto open = WhileAlive(this, [this, onLoad] { OpenLevelSelectScreen(onLoad); });
    if (UI::UIManager* ui = UIManager())
        ui->FastFadeOut(open);
    else
        open();
}

// ---------------------------------------------------------------- post-level flow

void GameManager::InitiatePostLevelFlow(bool wasBonusLevel) {
    TryShowAd(LevelProgress(),
              WhileAlive(this, [this, wasBonusLevel] { TryShowProgress(wasBonusLevel); }),
              CustomAnalytics::InterstitialAdTrigger::NextLevel);
}

// Tests the same two conditions that ShowProgress branches on, and they must stay in step. Locked
// parts alone are not enough: without progress made by the player there is nothing to show.
bool GameManager::HasProgressContent() {
    IFlowProgression& p = Progression();
    return p.RankHasIncreasedSinceLastOpen() || (p.HasLockedParts() && p.PlayerMadeProgress());
}

void GameManager::TryShowProgress(bool wasBonusLevel) {
    UI::UIManager* ui = UIManager();
    // Bonus levels skip the progress screens even when there is something to show.
    if (wasBonusLevel || !HasProgressContent() || !ui) {
        FadeToDefaultState({});
        return;
    }
    // The routine waits for the fade itself, next to the empty screen's opening.
    ui->FadeOut({});
    StartRoutine(PostLevelProgressRoutine());
}

engine::Routine GameManager::PostLevelProgressRoutine() {
    Libraries::GameSettingsLibrary* settings = GameSettings();
    if (Levels::SceneLoadingManager* scenes = SceneLoadingManager(); scenes && settings)
        scenes->UnloadActiveScene(settings->Constants().FallbackScene());
    UI::UIManager* ui = UIManager();
    engine::Ref<UIScreen<>> empty = ui ? ui->EmptyScreen() : nullptr;
    engine::Ref<UI::FullScreenFade> fade = ui ? ui->ScreenFade() : nullptr;
    if (empty)
        empty->Load(false);
    else
        engine::Debug::LogWarning("GameManager: no empty screen to show under the progress");
    // The wait comes before the test, so at least one frame passes even with neither screen nor
    // fade. A missing or destroyed one drops out of the condition and cannot hold the loop.
    do {
        co_await engine::WaitForNextFrame{};
    } while ((empty && !empty->HasFinishedOpening()) || (fade && fade->IsFading()));
    ShowProgress();
}

// One step of a chain: each screen calls back here when it finishes, and the conditions are tested
// anew. Rank comes before parts, and the chain ends at the default state once neither condition
// holds.
void GameManager::ShowProgress() {
    IFlowProgression& p = Progression();
    if (p.RankHasIncreasedSinceLastOpen()) {
        if (UI::UIManager* ui = UIManager()) ui->FadeIn({});
        p.OpenRankScreen(WhileAlive(this, [this] { ShowProgress(); }));
        return;
    }
    if (p.HasLockedParts() && p.PlayerMadeProgress()) {
        p.ShowPartUnlockScreen(
            WhileAlive(this, [this](bool partUnlocked, const Libraries::PartData* part) {
                OnPartProgressScreenFinished(partUnlocked, part);
            }));
        return;
    }
    FadeToDefaultState({});
}

void GameManager::OnPartProgressScreenFinished(bool partUnlocked,
                                               const Libraries::PartData* unlockedPart) {
    // False means that no unlock was presented, so the chain goes on from here. On true the
    // closing unlock screen continues it, and calling ShowProgress here as well would run it
    // twice.
    if (!TryShowPartUnlockScreen(partUnlocked, unlockedPart)) ShowProgress();
}

// Presents a part by opening its box and then the unlock screen. A part passed in wins over the
// first unlockable one; with nothing unlocked, nothing unlockable, or no part found, it returns
// false and starts nothing.
bool GameManager::TryShowPartUnlockScreen(bool partWasUnlocked,
                                          const Libraries::PartData* unlockedPart) {
    PartUnlockManager* unlocks = PartUnlockManager::Instance();
    if (!partWasUnlocked && !(unlocks && unlocks->CanUnlockAnyPart())) return false;
    // Without an unlocked part the first part that can be unlocked now is presented.
    const Libraries::PartData* part = unlockedPart;
    if (!part && unlocks) part = unlocks->FirstUnlockablePart();
    if (!part) return false;
    auto onBoxOpened = WhileAlive(this, [this, part] {
        auto onClosing = WhileAlive(this, [this] { ShowProgress(); });
        UI::UIManager* ui = UIManager();
        if (auto* screen = ui ? ui->UnlockPartScreen() : nullptr) {
            screen->Load(UI::UnlockPartScreenData(part, {}, onClosing), true);
            return;
        }
        engine::Debug::LogWarning("GameManager: no part-unlock screen to present '" + part->Id() +
                                  "'");
        // Stands in for the closing of the missing screen, since otherwise the post-level flow
        // would stop here.
        onClosing();
    });
    Progression().InitiateBoxOpening(part->BoxTemplate(), onBoxOpened, false);
    return true;
}

}  // namespace Orvo::Game
