/*
 * Checks which analytics services hear about game events before the mediation SDK has reported, in
 * a release build and in a development build. CallEveryOperation fires a fixed sequence of
 * operations, and the table-driven test compares the complete recorded lists of three services
 * with the expected ones. The other two tests follow the start frame by frame and the teardown of
 * the managers. Starting and flushing take frames, so the number of Step calls before an
 * expectation is part of what is tested.
 */
#include <gtest/gtest.h>

#include "services/analytics/AnalyticsTestSupport.h"

using namespace analyticstest;
using engine::testing::World;

namespace {

// Calls every operation once, in the order of the event table.
void CallEveryOperation(ServicesScene& scene) {
    AnalyticsManager& analytics = *scene.analytics;
    // Level() returns nullptr when no planet has this id, so the test content has to contain it.
    auto* level = Level(scene, "one_2");
    const std::string id = AnalyticsManager::GetAnalyticsLevelId(1);
    // Each ad start yields two snake_case events, video_ads_available and video_ads_started, and
    // each completion yields video_ads_watch, so these four calls make the first six entries of
    // allSdkEvents.
    analytics.InterstitialAdWatchStarted(id, InterstitialAdTrigger::NextLevel);
    analytics.InterstitialAdWatchComplete(id, InterstitialAdTrigger::NextLevel,
                                          ShowResult::Finished);
    analytics.RewardedAdWatchStarted(id, RewardedAdTrigger::GiftOpening);
    analytics.RewardedAdWatchComplete(id, RewardedAdTrigger::GiftOpening, ShowResult::Finished);
    analytics.OnSaberLevelStarted(level);
    // Completion, failure and quitting all reach the analytics SDK as level_finish, while the
    // other two services get LevelComplete, LevelFailed and LevelQuit.
    analytics.OnSaberLevelComplete(level, 1);
    analytics.OnSaberLevelFailed(level);
    analytics.OnSaberLevelQuit(level, false);
    analytics.OnRateApp(5);
    analytics.OnPartUnlock(*Part(scene, "A"));
    analytics.OnWeaponCreated(1, 1, 2, WeaponType::Saber, {"p0", "A"}, 30, -1);
    analytics.OnWeaponDeleted(1, 1, WeaponType::Saber, {"p0", "A"});
    // The tutorial step is reported as technical and has no CamelCase counterpart. The screen
    // change below is the reverse: ScreenOpened without a snake_case event.
    analytics.OnTutorialStepComplete(TutorialProgress::BuildSaber, true);
    GenericView view("LevelSelectScreen");
    // Raised on the static event and not called on the manager, so ScreenOpened arrives only if
    // something has subscribed.
    ScreenManager::OnScreenChanged.Raise(&view, nullptr);
}

// Four events, each followed by its own flush, hence eight calls.
const std::vector<std::string> kUngatedSdkCalls = {
    "ReportEvent", "SendEventsBuffer", "ReportEvent", "SendEventsBuffer",
    "ReportEvent", "SendEventsBuffer", "ReportEvent", "SendEventsBuffer"};
const std::vector<std::string> kUngatedSdkEvents = {"skin_unlock", "create_weapon", "delete_weapon",
                                                    "technical"};

}  // namespace

// Which service receives what, per state of the manager: every snake_case event with its
// flush, or only the ungated ones; the CamelCase events only once sending.
TEST(AnalyticsGate, PerRowAndState) {
    // 15 reports but 9 flushes: the six ad events are just buffered, and from level_start on a
    // flush follows each report.
    const std::vector<std::string> allSdkCalls = {
        "ReportEvent", "ReportEvent",      "ReportEvent", "ReportEvent",
        "ReportEvent", "ReportEvent",      "ReportEvent", "SendEventsBuffer",
        "ReportEvent", "SendEventsBuffer", "ReportEvent", "SendEventsBuffer",
        "ReportEvent", "SendEventsBuffer", "ReportEvent", "SendEventsBuffer",
        "ReportEvent", "SendEventsBuffer", "ReportEvent", "SendEventsBuffer",
        "ReportEvent", "SendEventsBuffer", "ReportEvent", "SendEventsBuffer"};
    const std::vector<std::string> allSdkEvents = {
        "video_ads_available", "video_ads_started", "video_ads_watch", "video_ads_available",
        "video_ads_started",   "video_ads_watch",   "level_start",     "level_finish",
        "level_finish",        "level_finish",      "rate_us",         "skin_unlock",
        "create_weapon",       "delete_weapon",     "technical"};
    // Thirteen names for fourteen operations, since the tutorial step has none here. The engine
    // service and the social SDK are expected to receive the same list.
    const std::vector<std::string> camelCase = {"InterstitialAdStarted",
                                                "InterstitialAdComplete",
                                                "RewardedAdStarted",
                                                "RewardedAdComplete",
                                                "LevelStart",
                                                "LevelComplete",
                                                "LevelFailed",
                                                "LevelQuit",
                                                "RateUs",
                                                "SkinUnlock",
                                                "CreateWeapon",
                                                "DeleteWeapon",
                                                "ScreenOpened"};
    // The field initialised decides whether frames are run so that the mediator can report. The
    // field sending is the expected outcome: true when initialised and the build is either a
    // release build or has sendInDevBuilds set.
    struct Case {
        const char* name;
        bool development;
        bool sendInDevBuilds;
        bool initialised;
        bool sending;
    } cases[] = {
        {"before the mediator reported", false, false, false, false},
        {"release build", false, false, true, true},
        {"development build, sending off", true, false, true, false},
        {"development build, sending on", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, because the lists below are compared whole and calls left from a
        // previous case would break them.
        World world;
        engine::Application::SetDevelopmentBuild(c.development);
        ServicesScene scene(world);
        scene.Build();
        // Set after Build, which creates the manager, and before the frames in which the mediator
        // reports and the manager settles whether it sends.
        scene.analytics->sendAnalyticsInDevBuilds = c.sendInDevBuilds;
        if (c.initialised) scene.Step(2);  // the mediator and the social SDK reported
        EXPECT_EQ(scene.analytics->IsInitialized(), c.initialised);
        EXPECT_EQ(scene.analytics->ShouldSendEvents(), c.sending);
        // The engine service stays enabled until the manager is initialised and finds that it may
        // not send. In the first case it is therefore enabled, yet it receives no events, as the
        // list check below shows.
        EXPECT_EQ(EngineService().Enabled(), c.sending || !c.initialised);
        EXPECT_EQ(Social().IsInitialized(), c.sending);
        CallEveryOperation(scene);
        EXPECT_EQ(Sdk().Events().Names(), c.sending ? allSdkEvents : kUngatedSdkEvents);
        EXPECT_EQ(Sdk().Calls().Names(), c.sending ? allSdkCalls : kUngatedSdkCalls);
        EXPECT_EQ(EngineService().Events().Names(),
                  c.sending ? camelCase : std::vector<std::string>{});
        EXPECT_EQ(Social().Events().Names(), c.sending ? camelCase : std::vector<std::string>{});
        // The flush delivers the buffer in a later frame.
        EXPECT_EQ(Sdk().Delivered(), 0u);
        // After this frame nothing may be left over, which also covers the ad events that had no
        // flush of their own.
        scene.Step();
        EXPECT_EQ(Sdk().Buffered(), 0u);
    }
}

// With initDelay at 1 the report arrives in the fourth frame: after three steps nothing has
// started, the fourth initialises the manager and calls Init on the social SDK, and the fifth
// brings that SDK's completion.
TEST(AnalyticsGate, StartsOnlyWhenTheMediatorReports) {
    World world;
    ServicesScene scene(world);
    // The qualified name picks the scene's own static Sdk(), not the analytics SDK that a plain
    // Sdk() means in this file. The delay has to be set before the scene is built and stepped.
    ServicesScene::Sdk().Script().initDelay = 1;
    scene.Build();
    scene.Step(3);
    EXPECT_FALSE(scene.analytics->IsInitialized());
    EXPECT_EQ(Social().Calls().Count("Init"), 0);
    scene.Step();
    EXPECT_TRUE(scene.analytics->IsInitialized());
    EXPECT_TRUE(scene.analytics->IsSendingEvents());
    EXPECT_EQ(Social().Calls().Count("Init"), 1);
    EXPECT_FALSE(Social().IsInitialized());  // its completion comes in a later frame
    scene.Step();
    EXPECT_TRUE(Social().IsInitialized());
    EXPECT_EQ(Social().ActivationCount(), 1);
    // The stored flags reach the social SDK on its completion.
    EXPECT_EQ(Social().AdvertiserTrackingEnabled(), scene.Record().CanCollectAdData());
    EXPECT_EQ(Social().AutoLogAppEventsEnabled(), scene.Record().CanCollectAnalyticsData());
}

// The managers are destroyed between subscribing and the mediator's report, so a listener left
// behind would show up as a started SDK.
TEST(AnalyticsGate, DestroyedManagersNoLongerListen) {
    World world;
    ServicesScene scene(world);
    ServicesScene::Sdk().Script().initDelay = 1;
    scene.Build();
    scene.Step();  // started and subscribed
    engine::Destroy(&scene.analytics->gameObject());
    engine::Destroy(&scene.attribution->gameObject());
    scene.Step(6);  // gone at the end of the first, the report comes in the third
    // Makes sure that the report did come; without it the expectations on the two SDKs would hold
    // even for managers that still listen.
    ASSERT_TRUE(scene.mediator->IsInitialized());
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
    EXPECT_EQ(Social().Calls().Count("Init"), 0);
    EXPECT_FALSE(engine::sdk::AttributionSdk::Get().IsStarted());
}
