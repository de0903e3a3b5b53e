#include <gtest/gtest.h>

#include "services/analytics/AnalyticsTestSupport.h"

using namespace analyticstest;
using engine::LogType;
using engine::testing::World;

// A consent change before the social SDK has started changes nothing; afterwards it reaches
// the social SDK, the attribution SDK and the engine's limit-user-tracking flag.
TEST(AnalyticsConsent, AppliesOnlyOnceTheSocialSdkHasStarted) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    ASSERT_FALSE(Social().IsInitialized());
    scene.analytics->SetUserConsent(false);
    EXPECT_FALSE(engine::sdk::AttributionSdk::Get().IsStopped());
    EXPECT_FALSE(EngineService().LimitUserTracking());
    EXPECT_EQ(Social().Calls().Count("SetAutoLogAppEventsEnabled"), 0);

    scene.Step();
    ASSERT_TRUE(Social().IsInitialized());
    scene.analytics->SetUserConsent(false);
    EXPECT_EQ(Social().AutoLogAppEventsEnabled(), false);
    EXPECT_TRUE(engine::sdk::AttributionSdk::Get().IsStopped());
    EXPECT_TRUE(EngineService().LimitUserTracking());
    EXPECT_TRUE(world.ExpectLog(LogType::Log, "limit user tracking is now true"));
    scene.analytics->SetUserConsent(true);
    EXPECT_EQ(Social().AutoLogAppEventsEnabled(), true);
    EXPECT_FALSE(EngineService().LimitUserTracking());
    EXPECT_TRUE(engine::sdk::AttributionSdk::Get().IsStopped());  // not restarted
}

TEST(AnalyticsConsent, ASocialSdkThatFailsLeavesAnErrorAndTheOtherServices) {
    World world;
    ServicesScene scene(world);
    Social().Script().initSucceeds = false;
    scene.Start();
    scene.Step();
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "failed to initialise the social SDK"));
    EXPECT_EQ(Social().ActivationCount(), 0);
    EXPECT_EQ(Social().AdvertiserTrackingEnabled(), scene.Record().CanCollectAdData());
    scene.analytics->OnRateApp(3);
    EXPECT_EQ(Sdk().Events().Count("rate_us"), 1);
    EXPECT_EQ(EngineService().Events().Count("RateUs"), 1);
    EXPECT_EQ(Social().Calls().Count("LogAppEvent"), 0);
    scene.analytics->SetUserConsent(false);
    EXPECT_FALSE(EngineService().LimitUserTracking());
}

// The stored consent handed over at the SDK's report goes through the ads manager (the
// mediator's consent, the social SDK's advertiser tracking once started).
TEST(AnalyticsConsent, StoredConsentAtTheSdkReport) {
    World world;
    ServicesScene scene(world, {.consent = std::pair{false, false}});
    int applied = 0;
    scene.Build();
    scene.mediator->applyStoredConsent = [&] { ++applied; };
    scene.Step();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(ServicesScene::Sdk().Calls().Count("SetHasUserConsent"), 0);
}
