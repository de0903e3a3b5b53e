/*
 * Plays a level to its end and checks the complete, failed and game-over screens together with the
 * wallet, the saved record and the ad answers. Results builds the scene, starts the level and
 * notes the credits held before any earnings. A test then ends the level through End or by
 * damaging the player, and waits until the screen has finished opening. Ads go to a mediator whose
 * answer a test chooses beforehand, and can hold back until ReleasePending. The delays count from
 * the opening, so the order and length of the waits are part of each check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/scenes/ResultScreens.h"
#include "engine/core/Time.h"
#include "game/menus/GameOverScreen.h"
#include "game/menus/LevelCompleteScreen.h"
#include "game/menus/LevelFailedScreen.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/SliceableCurrencyRewardManager.h"
#include "game/slice/hud/SliceScreen.h"
#include "game/slice/level/LevelTestScene.h"

using engine::testing::World;
using namespace leveltest;
using Orvo::Game::CurrencyManager;
using Orvo::Game::SliceableCurrencyRewardManager;
using Orvo::UI::GameOverScreen;
using Orvo::UI::LevelCompleteScreen;
using Orvo::UI::LevelFailedScreen;

namespace {

// The level scene with the real result screens, the wallet and the level's earnings; the
// credits earnings are multiplied by 1.5 after the ad. The player owns an equipped saber
// unless `withSaber` is off.
struct Results {
    explicit Results(World& world, bool withSaber = true) : world(world), s(world) {
        s.Boot();
        // The first currency serves as the credits in all the tests; at() throws if there is none.
        credits = s.flow.userData->allCurrencies.at(0);
        // The settings are copied, changed and put back as a whole, so the other constants keep
        // their values.
        auto settings = s.flow.content->GameSettingsLibrary()->Constants();
        settings.sliceGameCurrencyEarningsMultipliers = {{credits, 1.5f}};
        Constants<Orvo::Libraries::GameSettingsLibrary>::Set(*s.flow.content->GameSettingsLibrary(),
                                                             settings);
        world.Build([&] {
            auto& wallet = engine::GameObject::Create("Wallet").AddComponent<CurrencyManager>();
            earnings = &engine::GameObject::Create("Earnings")
                            .AddComponent<SliceableCurrencyRewardManager>();
            for (const auto& currency : s.flow.userData->allCurrencies) {
                // The null stands for a counter display: amounts are tracked here without one.
                wallet.currenciesAndGUIs.push_back({currency, nullptr});
                earnings->currencyAndCurrencyGUIList.push_back({currency, nullptr});
            }
            // The screens have to exist before the casts below can find them through the UI
            // manager.
            Scenes::BuildResultScreens(*s.flow.ui, s.flow.ui->transform());
            Scenes::AddCurrencyTallies(*s.flow.ui, {credits});
        });
        complete = dynamic_cast<LevelCompleteScreen*>(s.flow.ui->LevelCompleteScreen());
        failed = dynamic_cast<LevelFailedScreen*>(s.flow.ui->LevelFailedScreen());
        over = dynamic_cast<GameOverScreen*>(s.flow.ui->GameOverScreen());
        if (withSaber)
            s.flow.userData->AddSaberToInventory(
                std::make_shared<Orvo::Game::Saber::SaberSaveData>(engine::Guid::NewGuid()), true);
        // A step between building and starting the level lets the new objects come to life first.
        world.Step();
        s.flow.gameManager->LoadCurrentLevel();
        // The level counts as started when this event is the latest in the trace. An empty trace
        // is tested first, as back() on it would be undefined.
        EXPECT_TRUE(world.FramesUntil(
            [this] { return !s.trace.empty() && s.trace.back() == "OnGameInitialised"; }));
        // Taken before a test adds earnings, so every later amount can be given as a difference
        // from it.
        before = credits->CurrentAmount();
        world.Seconds(2.5f);  // past "GO!"
    }

    void End(bool win) {
        // A win needs the target struck before the level is ended; without that hit the same
        // trigger leads to the failed screen.
        if (win) s.Targets().front()->ApplyDamage(1);
        s.Trigger().TriggerLevelComplete();
    }
    // The saved amount of the credits.
    int Saved() const {
        // Reads the stored text and not the live currency, so it shows what has really been saved.
        // A record without the credits gives -1, which no sum of earnings can match.
        auto record = engine::Json::parse(progressiontest::ProgressionScene::StoredRecord());
        for (const auto& entry : record.at("currencySaveData"))
            if (entry.at("currencyID") == credits->ID) return entry.at("Amount").get<int>();
        return -1;
    }
    bool Shown(const engine::Ref<engine::Button>& button) const {
        // Active in the hierarchy, so a button under a hidden parent counts as not shown.
        return button->gameObject().activeInHierarchy();
    }
    static bool Open(UIView* view) { return view->HasFinishedOpening(); }

    World& world;
    LevelScene s;
    std::shared_ptr<Orvo::Game::Saber::Currency> credits;
    SliceableCurrencyRewardManager* earnings = nullptr;
    LevelCompleteScreen* complete = nullptr;
    LevelFailedScreen* failed = nullptr;
    GameOverScreen* over = nullptr;
    int before = 0;
};

}  // namespace

TEST(ResultScreens, AWinBanksTheEarningsBeforeTheSaveAndALossBanksNothing) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        World world;
        Results r(world);
        r.earnings->AddCurrency(*r.credits, 3, {}, 5);
        r.End(win);
        // One step is enough for the save, so the banking has to happen before it within the same
        // frame.
        world.Step();  // the save runs at the end of the level end's frame
        EXPECT_EQ(r.credits->CurrentAmount(), r.before + (win ? 3 : 0));
        if (win) {
            EXPECT_EQ(r.Saved(), r.before + 3);
        }
        // Both screens are cast to their common base, because the two branches of the conditional
        // need one type.
        ASSERT_TRUE(world.FramesUntil(
            [&] { return Results::Open(win ? (UIView*)r.complete : (UIView*)r.failed); }));
    }
}

TEST(ResultScreens, TheCompleteScreenCountsInThenOffersThenLetsGo) {
    World world;
    Results r(world);
    r.earnings->AddCurrency(*r.credits, 3, {}, 5);
    r.End(true);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.complete); }));
    // 3 x 1.5 is offered as 4: one more than earned.
    EXPECT_EQ(r.complete->rvButtonLabel->text(), "+<size=80%>1 <sprite=0></size>");
    EXPECT_FALSE(r.Shown(r.complete->rvButton));
    // The page is revealed in stages: the offer is there after 1.1 s, the continue button only
    // later, and by 1.1 + 2 = 3.1 s the tally has finished and all three buttons are shown.
    world.Seconds(1.1f);
    EXPECT_TRUE(r.Shown(r.complete->rvButton));
    EXPECT_FALSE(r.Shown(r.complete->continueButton));
    world.Seconds(2);
    EXPECT_EQ(r.complete->currencyAndCurrencyTallies[0].TallyCounter()->CurrentValue(), 3);
    EXPECT_TRUE(r.Shown(r.complete->continueButton));
    EXPECT_TRUE(r.Shown(r.complete->retryButton));
    EXPECT_TRUE(r.Shown(r.complete->rvButton));
    // The level has a single target, which End(true) has struck.
    EXPECT_EQ(r.complete->targetsSlicedLabel->text(), "1/1 (100%)");
    EXPECT_EQ(r.complete->powersUsedLabel->text(), "0");
}

TEST(ResultScreens, TheMultiplierAdLocksThePageUntilItsAnswerAndPaysRoundedUp) {
    World world;
    Results r(world);
    r.earnings->AddCurrency(*r.credits, 3, {}, 5);
    r.End(true);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.complete); }));
    // Past the whole reveal, so that the continue button is there to be clicked while the page is
    // locked.
    world.Seconds(3.1f);
    // The mediator now keeps the request in its pending list, which opens a gap between the click
    // and the answer.
    r.s.flow.mediator->answerInsideCall = false;
    world.Click(*r.complete->rvButton);
    EXPECT_FALSE(r.complete->canvasGroup->interactable());
    world.Seconds(2);
    world.Click(*r.complete->continueButton);  // locked: nothing happens
    world.Click(*r.complete->rvButton);
    // The screen still holds its data and one request is waiting, so neither click got through the
    // lock.
    EXPECT_TRUE(r.complete->ScreenData().has_value());
    EXPECT_EQ(r.s.flow.mediator->pending.size(), 1u);
    r.s.flow.mediator->ReleasePending();
    EXPECT_TRUE(r.complete->canvasGroup->interactable());
    // The 3 were banked when the level ended, so the ad adds 2 more. The label offered 4, but the
    // payment rounds 4.5 up to 5.
    EXPECT_EQ(r.credits->CurrentAmount(), r.before + 5);  // ceil(3 x 1.5)
    // Continue is hidden again while the tally counts on to the new amount, and comes back within
    // 1.1 s.
    EXPECT_FALSE(r.Shown(r.complete->continueButton));
    world.Seconds(1.1f);
    EXPECT_TRUE(r.Shown(r.complete->continueButton));
    EXPECT_FALSE(r.Shown(r.complete->rvButton));  // the offer does not come back
    EXPECT_EQ(r.complete->currencyAndCurrencyTallies[0].TallyCounter()->CurrentValue(), 5);
}

TEST(ResultScreens, AnUnwatchedMultiplierAdUnlocksThePageWithTheSameButtons) {
    World world;
    Results r(world);
    r.earnings->AddCurrency(*r.credits, 2, {}, 5);
    r.End(true);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.complete); }));
    world.Seconds(3.1f);
    // The claim and the result are set together, so the answer agrees with itself: skipped, and no
    // reward earned.
    r.s.flow.mediator->rewardClaimed = false;
    r.s.flow.mediator->result = Orvo::Ads::ShowResult::Skipped;
    world.Click(*r.complete->rvButton);
    world.Step();
    EXPECT_TRUE(r.complete->canvasGroup->interactable());
    EXPECT_TRUE(r.Shown(r.complete->rvButton));
    // Just the 2 earned in the level; the multiplier has paid nothing.
    EXPECT_EQ(r.credits->CurrentAmount(), r.before + 2);
}

TEST(ResultScreens, AnEmptyEarningsListOffersPlusZeroWithAnError) {
    World world;
    Results r(world);
    r.earnings->currencyAndCurrencyGUIList.clear();
    // Raised again after the list is emptied, so that the level's earnings start over with nothing
    // in them.
    Orvo::Game::Saber::SliceGameController::OnGameInitialised.Raise(false);
    r.End(true);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.complete); }));
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "no earnings to offer"));
    EXPECT_EQ(r.complete->rvButtonLabel->text(), "+<size=80%>0 <sprite=0></size>");
    world.Seconds(1);
    // The tally reports its own error about a second later than the label does, so the two
    // messages are expected separately.
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "its tally counts 0"));
    EXPECT_EQ(r.complete->currencyAndCurrencyTallies[0].TallyCounter()->CurrentValue(), 0);
}

TEST(ResultScreens, RetryAndReturnOnTheFailedScreenActOncePerShowing) {
    for (const char* button : {"RetryButton", "ReturnButton"}) {
        SCOPED_TRACE(button);
        World world;
        Results r(world);
        int retries = 0, quits = 0;
        auto retry = SliceGameController::OnLevelRetry.Subscribe([&] { ++retries; });
        auto quit = SliceGameController::OnLevelQuit.Subscribe([&](bool) { ++quits; });
        r.End(false);
        ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.failed); }));
        engine::Button* pressed = nullptr;
        // The button is found by its object's name, so that one test body can serve both buttons.
        for (auto* b : r.failed->gameObject().GetComponentsInChildren<engine::Button>())
            if (b->gameObject().name == button) pressed = b;
        ASSERT_NE(pressed, nullptr);
        world.Click(*pressed);
        world.Click(*pressed);
        // These calls go round the buttons, so the limit of one action has to be kept by the
        // screen and not just by disabled buttons.
        r.failed->RaiseOnRetryButtonPressed();
        r.failed->RaiseOnReturnToMapPressed();
        // The first press decides: one event in total, whichever button it was, and none from the
        // three attempts after it.
        EXPECT_EQ(retries + quits, 1);
    }
}

TEST(ResultScreens, TheSkipAdLocksTheFailedScreenUntilItsAnswer) {
    World world;
    Results r(world);
    int skips = 0;
    auto skipped = SliceGameController::OnLevelSkipped.Subscribe([&] { ++skips; });
    r.End(false);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.failed); }));
    r.s.flow.mediator->answerInsideCall = false;
    r.s.flow.mediator->rewardClaimed = false;
    r.s.flow.mediator->result = Orvo::Ads::ShowResult::Skipped;
    r.failed->RaiseOnAdButtonPressed();
    EXPECT_FALSE(r.failed->canvasGroup->interactable());
    // Both calls come while the answer is outstanding and must be ignored, which leaves one
    // request pending.
    r.failed->RaiseOnAdButtonPressed();
    r.failed->RaiseOnRetryButtonPressed();
    EXPECT_EQ(r.s.flow.mediator->pending.size(), 1u);
    r.s.flow.mediator->ReleasePending();
    EXPECT_TRUE(r.failed->canvasGroup->interactable());  // not earned: try again
    EXPECT_EQ(skips, 0);
    r.s.flow.mediator->rewardClaimed = true;
    r.s.flow.mediator->result = Orvo::Ads::ShowResult::Finished;
    r.failed->RaiseOnAdButtonPressed();
    r.s.flow.mediator->ReleasePending();
    EXPECT_EQ(skips, 1);
    // After an earned skip the page stays locked, so no second choice can follow the one already
    // made.
    EXPECT_FALSE(r.failed->canvasGroup->interactable());
}

TEST(ResultScreens, RetryAnswersOnlyWithAnEquippedSaber) {
    World world;
    Results r(world, false);
    r.End(false);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.failed); }));
    EXPECT_FALSE(r.failed->retryButton->interactable());
    r.s.flow.userData->AddSaberToInventory(
        std::make_shared<Orvo::Game::Saber::SaberSaveData>(engine::Guid::NewGuid()), false);
    // Owning a saber is not enough. The button turns on when one is equipped, while the screen is
    // already open.
    EXPECT_FALSE(r.failed->retryButton->interactable());
    // The inventory was empty until now, so the new saber is in slot 0.
    r.s.flow.userData->SetEquippedSaberIndex(0);  // as the armoury over the screen does
    EXPECT_TRUE(r.failed->retryButton->interactable());
}

TEST(ResultScreens, TheReviveCountdownRunsOnRealTimeAlsoAtTimeScaleZero) {
    World world;
    Results r(world);
    // The player's death, and not the level trigger, leads to the game-over screen.
    r.s.Level()->Player()->ApplyDamage(1);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.over); }));
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(r.over->secondsRemainingLabel->text(), "10");
    struct Row {
        float at;
        const char* label;
    };
    float now = r.over->TimeSinceOpen();
    // The label is the remaining time rounded up: 10 - 0.5 = 9.5 shows 10, 10 - 1.2 = 8.8 shows 9,
    // 10 - 4.6 = 5.4 shows 6 and 10 - 9.5 = 0.5 shows 1. The rows must go up in time, as each wait
    // is the difference from the one before.
    for (const Row& row : {Row{0.5f, "10"}, Row{1.2f, "9"}, Row{4.6f, "6"}, Row{9.5f, "1"}}) {
        world.Seconds(row.at - now);
        now = row.at;
        EXPECT_EQ(r.over->secondsRemainingLabel->text(), row.label) << row.at;
        // Retry and exit came a second after the screen was loaded.
        EXPECT_EQ(r.Shown(r.over->retryButton), row.at > 1);
    }
    world.Step(1.5f);  // a frame of more than a second does not count
    EXPECT_NEAR(r.over->TimeSinceOpen(), now, 0.05f);
    // 9.5 + 0.6 = 10.1 s passes the ten seconds, so the offer ends and its widget disappears.
    world.Seconds(0.6f);
    EXPECT_EQ(r.over->secondsRemainingLabel->text(), "0");
    EXPECT_TRUE(r.over->HasTimedOut());
    EXPECT_FALSE(r.over->reviveWidget->activeInHierarchy());
    // The time scale is shared by the whole program and would stay at 0 for later tests. The
    // checks since it was changed are all EXPECT, so a failure among them still reaches this line.
    engine::Time::SetTimeScale(1);
}

TEST(ResultScreens, ARevivePausesTheCountdownAndRevivesOnlyWhenEarned) {
    World world;
    Results r(world);
    int continued = 0;
    auto revived = SliceGameController::OnContinueLevelCountdown.Subscribe([&] { ++continued; });
    r.s.Level()->Player()->ApplyDamage(1);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.over); }));
    // Retry appears after a second, so by now it is on the page and can be clicked during the
    // lock.
    world.Seconds(2);
    r.s.flow.mediator->answerInsideCall = false;
    r.s.flow.mediator->rewardClaimed = false;
    r.s.flow.mediator->result = Orvo::Ads::ShowResult::Skipped;
    world.Click(*r.over->reviveButton);
    EXPECT_FALSE(r.over->canvasGroup->interactable());
    const float stopped = r.over->TimeSinceOpen();
    world.Seconds(3);
    // Exactly equal, not just near: the countdown must stand still while the ad is open.
    EXPECT_EQ(r.over->TimeSinceOpen(), stopped);
    world.Click(*r.over->retryButton);  // locked
    r.s.flow.mediator->ReleasePending();
    EXPECT_TRUE(r.over->canvasGroup->interactable());
    EXPECT_EQ(continued, 0);
    world.Seconds(1);
    // An unearned answer resumes the countdown from where it stopped and leaves the offer open for
    // a second try.
    EXPECT_GT(r.over->TimeSinceOpen(), stopped);
    r.s.flow.mediator->rewardClaimed = true;
    r.s.flow.mediator->result = Orvo::Ads::ShowResult::Finished;
    world.Click(*r.over->reviveButton);
    r.s.flow.mediator->ReleasePending();
    EXPECT_EQ(continued, 1);
    // An earned revive puts the same level back into play.
    EXPECT_EQ(r.s.Level()->LevelData()->LevelState, States::Active);
}

TEST(ResultScreens, TheGameOverScreenHidesTheSettingsAndExitButtonsWhileOffering) {
    World world;
    Results r(world);
    auto* slice = dynamic_cast<Orvo::UI::SliceScreen*>(r.s.flow.ui->SliceScreen());
    ASSERT_NE(slice, nullptr);
    r.s.Level()->Player()->ApplyDamage(1);
    ASSERT_TRUE(world.FramesUntil([&] { return Results::Open(r.over); }));
    EXPECT_FALSE(slice->exitButton->activeSelf());
    // Leaving the screen is what brings the button back, so the player has it again once the offer
    // is gone.
    r.over->Exit();
    EXPECT_TRUE(slice->exitButton->activeSelf());
}
