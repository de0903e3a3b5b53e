/*
 * Loads the start scene and checks how the ad, analytics and attribution services come up under
 * different settings. StartSceneRun does the loading and notes the frame in which the ad mediator
 * reports itself initialised; the tests then let time pass and query the service singletons.
 * Settings are changed before a StartSceneRun is built, since its constructor already loads the
 * scene.
 */
#include <gtest/gtest.h>

#include "assets/scenes/Scenes.h"
#include "engine/config/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/testing/World.h"
#include "game/content/ContentTestSupport.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationAdMediator.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionManager.h"
#include "services/haptics/HapticsManager.h"

using engine::LogType;
using engine::testing::World;
using Orvo::Ads::AdMediator;
using Orvo::Ads::AdsManager;
using Orvo::CustomAnalytics::AnalyticsManager;

namespace {

// The run has to stay where it was built, because the callback writes through the captured this
// pointer.
struct StartSceneRun {
    // Stays at -1 until the mediator reports, so -1 afterwards means the report never came.
    int initialisedAtFrame = -1;
    // As a member initialiser this runs before the constructor body, so the callback is in place
    // when the scene loads.
    engine::Subscription subscription = AdMediator::OnInitialized.Subscribe(
        [this](bool) { initialisedAtFrame = engine::Time::frameCount(); });

    explicit StartSceneRun(World& world) {
        contenttest::RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
        Scenes::RegisterAll();
        world.LoadScene(Scenes::kStartScene);
    }
};

}  // namespace

TEST(StartSceneServices, TheSdkReportsAfterStartUpAndTheServicesStart) {
    World world;
    StartSceneRun run(world);
    ASSERT_NE(AdsManager::Instance(), nullptr);
    ASSERT_NE(AdsManager::Instance()->AdMediator(), nullptr);
    ASSERT_NE(Orvo::CustomAnalytics::AttributionManager::Instance(), nullptr);
    ASSERT_NE(Orvo::Game::HapticsManager::Instance(), nullptr);
    EXPECT_EQ(engine::sdk::AdMediationSdk::Get().SdkKey(), "standin-sdk-key");
    world.Seconds(1);
    // Rules out both the untouched -1 and a report in frame 0.
    EXPECT_GE(run.initialisedAtFrame, 1);
    EXPECT_TRUE(AdsManager::Instance()->AdMediator()->IsInitialized());
    EXPECT_TRUE(AnalyticsManager::Instance()->ShouldSendEvents());
    EXPECT_TRUE(engine::sdk::AttributionSdk::Get().IsStarted());
    EXPECT_TRUE(world.ExpectLog(LogType::Log, "[AdMediationSdk] frame"));
    // The platform is "other": no ad unit is set up.
    EXPECT_FALSE(AdsManager::Instance()->AdMediator()->IsRewardedAdLoaded());
}

TEST(StartSceneServices, APlatformSettingSetsTheAdUnitsUp) {
    World world;
    // Must precede the run below, or the scene would load under the previous platform.
    engine::Settings::Set("platform", "Android");
    StartSceneRun run(world);
    world.Seconds(1);
    auto* mediator =
        dynamic_cast<Orvo::Ads::MediationAdMediator*>(AdsManager::Instance()->AdMediator());
    // The cast gives null for any other kind of mediator, so this also checks which one was
    // chosen.
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->RewardedId(), "standin-android-rewarded");
    EXPECT_TRUE(mediator->IsRewardedAdLoaded());
}

TEST(StartSceneServices, WithoutAMatchingKeySetTheGameRunsOnWithoutAds) {
    World world;
    engine::Settings::Set("adsKeySetId", "elsewhere");
    StartSceneRun run(world);
    world.Seconds(2);
    // The logger echoes the error back into the engine log; nothing else went wrong.
    EXPECT_GE(world.CountLogs(LogType::Error, "no key set of the mediation SDK"), 1);
    // Equal counts mean that no other error was logged: 2 matching of 2 passes, 2 of 3 fails.
    EXPECT_EQ(world.CountLogs(LogType::Error),
              world.CountLogs(LogType::Error, "no key set of the mediation SDK"));
    // The number of echoes is not fixed, so matches are taken until none is left.
    while (world.ExpectLog(LogType::Error, "no key set of the mediation SDK")) {
    }
    // The callback never ran, and the analytics and attribution services did not start either.
    EXPECT_EQ(run.initialisedAtFrame, -1);
    EXPECT_FALSE(AnalyticsManager::Instance()->IsInitialized());
    EXPECT_FALSE(engine::sdk::AttributionSdk::Get().IsStarted());
}
