/*
 * Runs rewarded and interstitial shows from the ads manager down to a scripted SDK and checks what
 * comes back: the result handed to the caller, the mediator's showing flags, its static
 * notifications, the gate deadline and the number of loads. Scripted reports arrive while frames
 * are stepped, so a typical test starts the scene, lets an ad load, asks for a show and then steps
 * far enough for the reports and the reload. The deadline is read before a show and compared
 * afterwards, which tells a show that ended as hidden from one that failed. The last two tests
 * cover the spacing of failed loads.
 */
#include <gtest/gtest.h>

#include "services/ServicesTestScene.h"

using namespace servicestest;
using engine::testing::World;

namespace {

// Counts the static notifications of the mediator while alive.
struct MediatorEvents {
    // Kept as a list rather than a count, so that one comparison with a single-element vector
    // checks both the type and that it was raised once.
    std::vector<Orvo::Ads::VideoAdType> shown;
    int availabilityChanges = 0;
    // The handlers capture this, so the struct must stay where it was built. The subscriptions are
    // declared after the fields they write to, and are therefore destroyed before them.
    engine::Subscription showSubscription =
        AdMediator::OnShowAd.Subscribe([this](Orvo::Ads::VideoAdType t) { shown.push_back(t); });
    engine::Subscription availabilitySubscription =
        AdMediator::OnRewardedAdAvailabilityChanged.Subscribe(
            [this](bool) { ++availabilityChanges; });
};

}  // namespace

// The first report that ends the show decides the outcome, and later ones must neither call back
// again nor change it. Hidden gives Finished if the reward came before it and Skipped if not;
// DisplayFailed gives Failed even when a reward and a hidden report follow.
TEST(AdsShow, RewardedReportOrdersCallBackExactlyOnce) {
    struct Case {
        const char* name;
        std::vector<AdReport> reports;
        ShowResult result;
        bool reward;
        // True where Hidden ends the show, with or without a reward. A failed display leaves the
        // gate deadline as it was.
        bool timerRestarted;
    } cases[] = {
        {"reward then hidden",
         {AdReport::Displayed, AdReport::ReceivedReward, AdReport::Hidden},
         ShowResult::Finished,
         true,
         true},
        {"reward without displayed",
         {AdReport::ReceivedReward, AdReport::Hidden},
         ShowResult::Finished,
         true,
         true},
        {"hidden before the reward",
         {AdReport::Displayed, AdReport::Hidden, AdReport::ReceivedReward},
         ShowResult::Skipped,
         false,
         true},
        {"hidden twice", {AdReport::Hidden, AdReport::Hidden}, ShowResult::Skipped, false, true},
        {"display failed then hidden",
         {AdReport::DisplayFailed, AdReport::Hidden},
         ShowResult::Failed,
         false,
         false},
        {"display failed, reward, hidden",
         {AdReport::DisplayFailed, AdReport::ReceivedReward, AdReport::Hidden},
         ShowResult::Failed,
         false,
         false},
        {"hidden then display failed",
         {AdReport::Hidden, AdReport::DisplayFailed},
         ShowResult::Skipped,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ServicesScene scene(world);
        ServicesScene::Sdk().Script().rewardedShow = c.reports;
        scene.Start();
        scene.Step();  // the rewarded ad has loaded
        ASSERT_TRUE(scene.mediator->IsRewardedAdLoaded());
        const float until = scene.mediator->DontShowAdUntil();
        // Moves the clock on, so that a restart at the end of the show gives a deadline clearly
        // later than the one just read. Only about 5 of the 60 s have passed, so the show below
        // also proves that ShowRewardedAd does not wait for the gate.
        scene.StepScaled(5);
        // Subscribed after the first load, so the counts cover just this show and the reload that
        // follows it.
        MediatorEvents events;
        RewardedProbe probe;
        scene.ads->ShowRewardedAd(probe.Callback());
        EXPECT_TRUE(scene.mediator->IsRewardedAdShowing());
        EXPECT_EQ(probe.calls, 0);  // never inside the call
        // One frame for each report and two to spare: three reports get five frames. The late
        // reports and the reload must both be in before the checks below.
        scene.Step(static_cast<int>(c.reports.size()) + 2);
        EXPECT_EQ(probe.calls, 1);
        EXPECT_EQ(probe.result, c.result);
        EXPECT_EQ(probe.reward, c.reward);
        EXPECT_FALSE(scene.mediator->IsRewardedAdShowing());
        EXPECT_EQ(scene.mediator->DontShowAdUntil() > until, c.timerRestarted);
        EXPECT_EQ(events.shown, std::vector{Orvo::Ads::VideoAdType::Rewarded});
        // Using up the ad and loading its successor is not announced as a change of availability.
        EXPECT_EQ(events.availabilityChanges, 0);
        // The next ad was loaded at once after the end of the show, and only once.
        EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Rewarded), 2);
        EXPECT_TRUE(scene.mediator->IsRewardedAdLoaded());
    }
}

// An interstitial has no reward to wait for, so a hidden report means Finished here, where a
// rewarded ad without its reward would be Skipped. Again the first ending report wins.
TEST(AdsShow, InterstitialReportOrdersCallBackExactlyOnce) {
    struct Case {
        const char* name;
        std::vector<AdReport> reports;
        ShowResult result;
        bool timerRestarted;
    } cases[] = {
        {"hidden", {AdReport::Displayed, AdReport::Hidden}, ShowResult::Finished, true},
        {"display failed then hidden",
         {AdReport::DisplayFailed, AdReport::Hidden},
         ShowResult::Failed,
         false},
        {"hidden then display failed",
         {AdReport::Hidden, AdReport::DisplayFailed},
         ShowResult::Finished,
         true},
        {"hidden twice", {AdReport::Hidden, AdReport::Hidden}, ShowResult::Finished, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ServicesScene scene(world);
        ServicesScene::Sdk().Script().interstitialShow = c.reports;
        scene.Start();
        // Lets the 60 s of the gate run out, so that the check of ShouldServeAd below can tell a
        // restarted timer from an untouched one.
        scene.StepScaled(60);
        const float until = scene.mediator->DontShowAdUntil();
        MediatorEvents events;
        InterstitialProbe probe;
        scene.ads->ShowInterstitialAd(probe.Callback());
        EXPECT_TRUE(scene.mediator->IsInterstitialAdShowing());
        EXPECT_EQ(probe.calls, 0);
        scene.Step(static_cast<int>(c.reports.size()) + 2);
        EXPECT_EQ(probe.calls, 1);
        EXPECT_EQ(probe.result, c.result);
        EXPECT_FALSE(scene.mediator->IsInterstitialAdShowing());
        EXPECT_EQ(scene.mediator->DontShowAdUntil() > until, c.timerRestarted);
        // After a hidden ad the deadline lies ahead again and level 4 is refused. After a failed
        // display the old deadline is still in the past, so the gate stays open.
        EXPECT_EQ(scene.mediator->ShouldServeAd(4), !c.timerRestarted);
        EXPECT_EQ(events.shown, std::vector{Orvo::Ads::VideoAdType::Interstitial});
        EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Interstitial), 2);
    }
}

// A reward report that arrives while no rewarded ad is on screen pays nothing, and a show
// starts with the reward flag cleared.
TEST(AdsShow, AStrayRewardReportNeverPays) {
    World world;
    ServicesScene scene(world);
    ServicesScene::Sdk().Script().rewardedShow = {};  // the test reports
    scene.Start();
    scene.Step();
    ServicesScene::Sdk().Emit(AdKind::Rewarded, AdReport::ReceivedReward);
    scene.Step();
    RewardedProbe probe;
    scene.ads->ShowRewardedAd(probe.Callback());
    // The show ends without a reward report of its own. Had the flag from the earlier stray report
    // survived, the result would be Finished with a reward instead of Skipped.
    ServicesScene::Sdk().Emit(AdKind::Rewarded, AdReport::Hidden);
    scene.Step();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.result, ShowResult::Skipped);
    EXPECT_FALSE(probe.reward);
    // A reward left over after that hidden report does not reach the next show either.
    ServicesScene::Sdk().Emit(AdKind::Rewarded, AdReport::ReceivedReward);
    // The frames deliver the leftover reward and also complete the reload begun by the hidden
    // report. Without a loaded ad the next show would fail at once and would not test the flag.
    scene.Step(2);
    RewardedProbe next;
    scene.ads->ShowRewardedAd(next.Callback());
    ServicesScene::Sdk().Emit(AdKind::Rewarded, AdReport::Hidden);
    scene.Step();
    EXPECT_EQ(next.calls, 1);
    EXPECT_EQ(next.result, ShowResult::Skipped);
    EXPECT_FALSE(next.reward);
}

TEST(AdsShow, NothingReadyFailsAtOnceAndLoads) {
    World world;
    ServicesScene scene(world);
    ServicesScene::Sdk().Script().rewardedLoads = {false};
    ServicesScene::Sdk().Script().interstitialLoads = {false};
    scene.Start();
    scene.Step();  // both first loads failed
    // Opens the gate, but also gives the retries time to run, so the load counts are read only
    // after this step.
    scene.StepScaled(60);
    const float until = scene.mediator->DontShowAdUntil();
    const int rewardedLoads = ServicesScene::Sdk().LoadCount(AdKind::Rewarded);
    const int interstitialLoads = ServicesScene::Sdk().LoadCount(AdKind::Interstitial);
    // A retry may have loaded an ad during those 60 s, so readiness is withdrawn by hand to make
    // sure both shows find nothing.
    ServicesScene::Sdk().SetReady(AdKind::Rewarded, false);
    ServicesScene::Sdk().SetReady(AdKind::Interstitial, false);
    MediatorEvents events;

    RewardedProbe rewarded;
    scene.ads->ShowRewardedAd(rewarded.Callback());
    EXPECT_EQ(rewarded.calls, 1);  // inside the call
    EXPECT_EQ(rewarded.result, ShowResult::Failed);
    EXPECT_FALSE(rewarded.reward);
    // The failed show asks for a new ad itself instead of leaving that to the retry timer: exactly
    // one more load, counted before any further frame.
    EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Rewarded), rewardedLoads + 1);
    InterstitialProbe interstitial;
    scene.ads->ShowInterstitialAd(interstitial.Callback());
    EXPECT_EQ(interstitial.calls, 1);
    EXPECT_EQ(interstitial.result, ShowResult::Failed);
    EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Interstitial), interstitialLoads + 1);

    EXPECT_FALSE(scene.mediator->IsRewardedAdShowing());
    // No ad was on screen, so the player's waiting time must not start again.
    EXPECT_FLOAT_EQ(scene.mediator->DontShowAdUntil(), until);
    EXPECT_TRUE(events.shown.empty());
    EXPECT_EQ(ServicesScene::Sdk().ShowCount(AdKind::Rewarded), 0);
    // Empty callbacks are allowed.
    scene.ads->ShowRewardedAd(nullptr);
    scene.ads->ShowInterstitialAd(nullptr);
}

TEST(AdsShow, SkipAdsFinishesAtOnceWithoutAnAd) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    scene.Step();
    EXPECT_TRUE(scene.mediator->IsBannerLoaded());
    scene.StepScaled(60);
    const float until = scene.mediator->DontShowAdUntil();
    // Passing the inverse of the current value means that the assertion after it also shows that
    // skipping was off until here.
    scene.mediator->ForceSkipAds(!scene.mediator->SkipAds());
    ASSERT_TRUE(scene.mediator->SkipAds());
    RewardedProbe rewarded;
    scene.ads->ShowRewardedAd(rewarded.Callback());
    InterstitialProbe interstitial;
    scene.ads->ShowInterstitialAd(interstitial.Callback());
    EXPECT_EQ(rewarded.calls, 1);
    EXPECT_EQ(rewarded.result, ShowResult::Finished);
    // A skipped ad counts as Finished but carries no reward, so a caller that pays must look at
    // the flag and not at the result.
    EXPECT_FALSE(rewarded.reward);
    EXPECT_EQ(interstitial.calls, 1);
    EXPECT_EQ(interstitial.result, ShowResult::Finished);
    // A few more frames would bring out a second, late callback.
    scene.Step(4);
    EXPECT_EQ(rewarded.calls, 1);
    EXPECT_FLOAT_EQ(scene.mediator->DontShowAdUntil(), until);
    EXPECT_EQ(ServicesScene::Sdk().ShowCount(AdKind::Rewarded), 0);
    EXPECT_EQ(ServicesScene::Sdk().ShowCount(AdKind::Interstitial), 0);
    // With SkipAds a banner asked to show is hidden instead.
    scene.mediator->ForceSkipAds(false);
    scene.mediator->SetBannerAd(true);
    EXPECT_TRUE(ServicesScene::Sdk().IsBannerShowing());
    scene.mediator->ForceSkipAds(true);
    scene.mediator->SetBannerAd(true);
    EXPECT_FALSE(ServicesScene::Sdk().IsBannerShowing());
    EXPECT_FALSE(scene.mediator->IsBannerShowing());
}

// A callback may start the next show; a second request while an ad is on screen fails at
// once instead of replacing the pending callback.
TEST(AdsShow, CallbacksMayCallBackIntoTheMediator) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    scene.Step();
    RewardedProbe second;
    RewardedProbe whileShowing;
    int firstCalls = 0;
    // When this callback runs, the ad has just been used up and its successor is not loaded yet,
    // so the nested request is answered with Failed inside the call. It must get that answer
    // without the first callback running again.
    scene.ads->ShowRewardedAd([&](ShowResult result, bool reward) {
        ++firstCalls;
        EXPECT_EQ(result, ShowResult::Finished);
        EXPECT_TRUE(reward);
        scene.ads->ShowRewardedAd(second.Callback());
    });
    // Refused on the spot, while the first callback stays pending and still gets its own result
    // later.
    scene.ads->ShowRewardedAd(whileShowing.Callback());
    EXPECT_EQ(whileShowing.calls, 1);
    EXPECT_EQ(whileShowing.result, ShowResult::Failed);
    scene.Step(4);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 1);  // not ready yet: failed at once
    EXPECT_EQ(second.result, ShowResult::Failed);
    // By now another ad has had time to load. The refused requests were not queued, so nothing is
    // shown for them and the counts stay at one.
    scene.Step(4);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 1);
}

// Seven failures and then a success make eight loads with seven waits between them.
TEST(AdsShow, LoadFailuresBackOffOnScaledTime) {
    World world;
    ServicesScene scene(world);
    ServicesScene::Sdk().Script().rewardedLoads = {false, false, false, false,
                                                   false, false, false, true};
    scene.Start();
    std::vector<float> loadTimes;
    // The bound only keeps a broken retry from looping for ever. At four frames a second, 2240
    // frames are 560 s, while the expected waits add up to 190 s.
    for (int i = 0; i < 8 * 70 * 4 && loadTimes.size() < 8; ++i) {
        // The count is compared before the step, so the first load, already made during Start, is
        // recorded with its own time. Each pass adds at most one entry.
        if (ServicesScene::Sdk().LoadCount(AdKind::Rewarded) > static_cast<int>(loadTimes.size()))
            loadTimes.push_back(engine::Time::time());
        scene.Step();
    }
    ASSERT_EQ(loadTimes.size(), 8u);
    std::vector<float> waits;
    for (std::size_t i = 1; i < loadTimes.size(); ++i)
        waits.push_back(loadTimes[i] - loadTimes[i - 1] - kStep);  // less the report's frame
    // The wait doubles with each failure in a row and stops growing at 64 s, from the sixth
    // failure on.
    EXPECT_EQ(waits, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
    scene.Step();
    EXPECT_EQ(scene.mediator->RewardedRetryAttempt(), 0);
    EXPECT_TRUE(scene.mediator->IsRewardedAdLoaded());

    // A success starts the next series at 2 s again; a time scale of 0 holds the wait.
    ServicesScene::Sdk().Script().rewardedLoads = {false, true};
    scene.ads->ShowRewardedAd(nullptr);
    scene.Step(4);  // shown, hidden, reload failed
    ASSERT_EQ(scene.mediator->RewardedRetryAttempt(), 1);
    const int loads = ServicesScene::Sdk().LoadCount(AdKind::Rewarded);
    engine::Time::SetTimeScale(0);
    // Forty frames are 10 s of real time, five times the wait of 2 s, and still no load may start.
    scene.Step(40);
    EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Rewarded), loads);
    engine::Time::SetTimeScale(1);
    // Stops one frame short of the 2 s, at 1.75 s, so that the next step hits the exact frame of
    // the retry.
    scene.StepScaled(2 - kStep);
    EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Rewarded), loads);
    scene.Step();
    EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Rewarded), loads + 1);
}

// The delay is 2 to the power of the attempt, at most 64 s, with attempts counted from 1. Attempt
// 1000 checks that the limit also holds where the plain power would not fit in a float.
TEST(MediationAdMediator, RetryDelaySeries) {
    const std::pair<int, float> cases[] = {{1, 2},  {2, 4},  {3, 8},  {4, 16},
                                           {5, 32}, {6, 64}, {7, 64}, {1000, 64}};
    for (auto [attempt, delay] : cases)
        EXPECT_EQ(MediationAdMediator::GetRetryDelay(attempt), delay) << attempt;
}
