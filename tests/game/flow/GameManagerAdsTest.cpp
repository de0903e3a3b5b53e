#include <gtest/gtest.h>

#include "FlowTestScene.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

using namespace flowtest;
using engine::Application;
using engine::NetworkReachability;
using engine::testing::World;
using Orvo::Ads::ShowResult;
using Orvo::CustomAnalytics::InterstitialAdTrigger;
using Orvo::CustomAnalytics::RewardedAdTrigger;

TEST(GameManagerAds, TryShowAdContinuesAtALaterDrainWhateverTheGate) {
    struct Case {
        bool serve;
        bool answerInsideCall;
        ShowResult result;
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
        std::vector<int> ran;
        s.gameManager->TryShowAd(
            0, [&] { ran.push_back(engine::Time::frameCount()); },
            InterstitialAdTrigger::NextLevel);
        EXPECT_TRUE(ran.empty());
        EXPECT_EQ(s.mediator->interstitialsShown, c.shown);
        world.Step();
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

TEST(GameManagerAds, RewardedAdEarnedWhenClaimedOrOffline) {
    struct Case {
        ShowResult result;
        bool claimed;
        bool online;
        bool earned;
    } cases[] = {
        {ShowResult::Finished, true, true, true},   {ShowResult::Finished, false, true, false},
        {ShowResult::Skipped, false, true, false},  {ShowResult::Failed, false, true, false},
        {ShowResult::Skipped, false, false, true},  {ShowResult::Failed, false, false, true},
        {ShowResult::Finished, false, false, true}, {ShowResult::Skipped, true, true, true},
    };
    for (const Case& c : cases) {
        World world;
        FlowScene s(world);
        s.Start();
        s.mediator->result = c.result;
        s.mediator->rewardClaimed = c.claimed;
        s.mediator->answerInsideCall = false;
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        std::vector<bool> answers;
        s.gameManager->ShowRewardedVideo(
            s.gameManager->LevelProgress(), [&](bool earned) { answers.push_back(earned); },
            RewardedAdTrigger::GiftOpening);
        // Reachability is read when the result arrives, not when the ad was asked for.
        if (!c.online) Application::SetInternetReachability(NetworkReachability::NotReachable);
        s.mediator->ReleasePending();
        EXPECT_EQ(answers, (std::vector<bool>{c.earned}))
            << static_cast<int>(c.result) << c.claimed << c.online;
    }
}
