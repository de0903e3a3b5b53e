/*
 * Drives the game manager's ad calls against a scriptable mediator, then checks the consent
 * hand-over, app rating and tutorial reports. The mediator's behaviour is set before an ad is
 * asked for, and an answer held back is let out by ReleasePending. Stepping the World by hand
 * separates work done inside a call from work done in a later frame. Tests that count events
 * initialise the analytics first.
 */
#include <gtest/gtest.h>

#include "FlowTestScene.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"

using namespace flowtest;
using engine::Application;
using engine::NetworkReachability;
using engine::testing::World;
using Orvo::Ads::ShowResult;
using Orvo::CustomAnalytics::InterstitialAdTrigger;
using Orvo::CustomAnalytics::RewardedAdTrigger;

// The continuation must run exactly once, in a frame after the call, whether no ad is served, the
// ad answers at once or it answers late.
TEST(GameManagerAds, TryShowAdContinuesAtALaterDrainWhateverTheGate) {
    struct Case {
        bool serve;
        bool answerInsideCall;
        ShowResult result;
        // Expected count of ads shown and of started events, and of completed events when the
        // answer is immediate. The Failed row expects 1 too: a failed interstitial still reports
        // its completion.
        int shown;
    } cases[] = {
        {false, true, ShowResult::Finished, 0},  // the gate is shut
        {true, true, ShowResult::Finished, 1},   // the ad reports inside the call
        {true, true, ShowResult::Failed, 1},
        {true, false, ShowResult::Skipped, 1},  // the ad reports later
    };
    for (const Case& c : cases) {
        World world;
        FlowScene s(world);
        s.Start();
        s.mediator->serve = c.serve;
        s.mediator->answerInsideCall = c.answerInsideCall;
        s.mediator->result = c.result;
        int frameOfCall = engine::Time::frameCount();
        s.analytics->Initialise();
        auto& events = engine::sdk::EngineAnalytics::Get().Events();
        std::vector<int> ran;
        s.gameManager->TryShowAd(
            0, [&] { ran.push_back(engine::Time::frameCount()); },
            InterstitialAdTrigger::NextLevel);
        EXPECT_TRUE(ran.empty());
        EXPECT_EQ(s.mediator->interstitialsShown, c.shown);
        EXPECT_EQ(events.Count("InterstitialAdStarted"), c.shown);
        if (c.answerInsideCall) {
            EXPECT_EQ(events.Count("InterstitialAdComplete"), c.shown);
        }
        world.Step();
        // A late answer needs more moves: the first Step has nothing to continue, ReleasePending
        // delivers the result without running the continuation, and the next Step runs it.
        if (!c.answerInsideCall) {
            EXPECT_TRUE(ran.empty());
            s.mediator->ReleasePending();
            EXPECT_TRUE(ran.empty());
            world.Step();
        }
        ASSERT_EQ(ran.size(), 1u);
        EXPECT_GT(ran[0], frameOfCall);
        world.Frames(3);
        EXPECT_EQ(ran.size(), 1u);
    }
}

TEST(GameManagerAds, TryShowAdAskedFromTheQueueStillContinuesInALaterFrame) {
    World world;
    FlowScene s(world);
    s.Start();
    int frameOfCall = 0;
    std::vector<int> ran;
    Brightforge::Utils::MainThreadDispatcher::Instance()->QueueAction([&] {
        frameOfCall = engine::Time::frameCount();
        s.gameManager->TryShowAd(
            0, [&] { ran.push_back(engine::Time::frameCount()); },
            InterstitialAdTrigger::RetryLevel);
    });
    world.Step();
    // Still zero would mean the queued action never ran, and the empty check below would pass for
    // the wrong reason.
    ASSERT_GT(frameOfCall, 0);
    // A continuation requested during this drain must not be picked up by the same drain.
    EXPECT_TRUE(ran.empty());
    world.Frames(3);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_GT(ran[0], frameOfCall);
}

TEST(GameManagerAds, RewardedAdEarnedWhenClaimedOrOffline) {
    // The completion event is reported only for a finished ad whose reward counts.
    struct Case {
        ShowResult result;
        bool claimed;
        bool online;
        // Equals claimed or not online, whatever the result: Skipped but claimed online gives
        // true, Finished but unclaimed online gives false. Completions is 1 just where the result
        // is Finished and this is true.
        bool earned;
        int completions;
    } cases[] = {
        {ShowResult::Finished, true, true, true, 1},
        {ShowResult::Finished, false, true, false, 0},
        {ShowResult::Skipped, false, true, false, 0},
        {ShowResult::Failed, false, true, false, 0},
        {ShowResult::Skipped, false, false, true, 0},
        {ShowResult::Failed, false, false, true, 0},
        {ShowResult::Finished, false, false, true, 1},
        {ShowResult::Skipped, true, true, true, 0},
    };
    for (const Case& c : cases) {
        World world;
        FlowScene s(world);
        s.Start();
        s.mediator->result = c.result;
        s.mediator->rewardClaimed = c.claimed;
        // Holding the answer back leaves a gap between request and result in which the connection
        // can drop.
        s.mediator->answerInsideCall = false;
        s.analytics->Initialise();
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        std::vector<bool> answers;
        s.gameManager->ShowRewardedVideo(
            s.gameManager->LevelProgress(), [&](bool earned) { answers.push_back(earned); },
            RewardedAdTrigger::GiftOpening);
        // Reachability is read when the result arrives, not when the ad was asked for.
        if (!c.online) Application::SetInternetReachability(NetworkReachability::NotReachable);
        s.mediator->ReleasePending();
        // Comparing the whole list checks that the callback ran once as well as its value. Unlike
        // an interstitial's continuation, it runs inside ReleasePending, without a Step.
        EXPECT_EQ(answers, (std::vector<bool>{c.earned}))
            << static_cast<int>(c.result) << c.claimed << c.online;
        auto& events = engine::sdk::EngineAnalytics::Get().Events();
        EXPECT_EQ(events.Count("RewardedAdStarted"), 1);
        EXPECT_EQ(events.Count("RewardedAdComplete"), c.completions)
            << static_cast<int>(c.result) << c.claimed << c.online;
    }
}

TEST(GameManagerAds, ConsentHandOverGivesTheAdsManagerTheStoredAdConsent) {
    for (bool adConsent : {true, false}) {
        World world;
        FlowScene s(world);
        s.Start();
        // The two flags get opposite values, so handing over the wrong one would fail.
        s.userData->SetConsent(!adConsent, adConsent);
        s.gameManager->SetAllConsentSettings();
        EXPECT_EQ(s.mediator->consents, (std::vector<bool>{adConsent}));
    }
}

TEST(GameManagerBookkeeping, RatingAndTutorialSteps) {
    World world;
    FlowScene s(world);
    s.Start();
    s.analytics->Initialise();
    auto& events = engine::sdk::EngineAnalytics::Get().Events();
    s.gameManager->OnRateApp(0);
    EXPECT_FALSE(s.userData->HasRatedGame());
    EXPECT_EQ(events.Count("RateUs"), 1);
    s.gameManager->OnRateApp(4);
    EXPECT_TRUE(s.userData->HasRatedGame());

    using Orvo::Data::TutorialProgress;
    auto& sdk = engine::sdk::AnalyticsSdk::Get().Events();
    // Reads the flag from the latest technical event. A missing event or parameter also gives
    // false, so the final count confirms that the fourth report was sent.
    auto firstStart = [&] {
        const auto* last = sdk.Last("technical");
        const auto* flag = last ? engine::sdk::FindParam(last->params, "first_start") : nullptr;
        return flag && std::get<bool>(*flag);
    };
    s.gameManager->OnTutorialStepComplete(TutorialProgress::BuildSaber);
    s.gameManager->OnTutorialStepComplete(TutorialProgress::SliceGameplay);
    EXPECT_TRUE(firstStart());
    s.gameManager->OnTutorialStepComplete(TutorialProgress::InventorySlots);  // the last step
    // The report that completes the tutorial still carries true; the flag turns false for a step
    // reported after completion.
    EXPECT_TRUE(firstStart());
    EXPECT_TRUE(s.userData->AllTutorialStepsCompleted());
    s.gameManager->OnTutorialStepComplete(TutorialProgress::BuildSaber);  // reported again
    EXPECT_FALSE(firstStart());
    EXPECT_EQ(sdk.Count("technical"), 4);
}
