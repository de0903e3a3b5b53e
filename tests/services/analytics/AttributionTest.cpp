/*
 * Checks when the attribution manager starts its SDK and when consent stops it. The start waits
 * for the mediator's report, so the tests step frames before they look. Expectations read the
 * calls recorded by the shared SDK instance, which covers both their order and their number.
 */
#include <gtest/gtest.h>

#include "services/analytics/AnalyticsTestSupport.h"

using namespace analyticstest;
using engine::LogType;
using engine::testing::World;

namespace {

engine::sdk::AttributionSdk& Attribution() {
    return engine::sdk::AttributionSdk::Get();
}

}  // namespace

TEST(Attribution, StartsOnceAfterTheMediatorReports) {
    struct Case {
        engine::RuntimePlatform platform;
        bool conversionData;
        const char* appId;
    } cases[] = {
        {engine::RuntimePlatform::IPhonePlayer, true, "apple-id"},
        {engine::RuntimePlatform::Android, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appId);
        World world;
        ServicesScene scene(world, {.platform = c.platform});
        scene.Build();
        // The manager's fields are set between Build and the first Step, because that frame is the
        // one in which the SDK is configured and started.
        scene.attribution->getConversionData = c.conversionData;
        scene.attribution->isDebugging = true;
        EXPECT_FALSE(Attribution().IsStarted());
        scene.Step();
        EXPECT_TRUE(Attribution().IsStarted());
        EXPECT_TRUE(Attribution().IsDebug());
        EXPECT_EQ(Attribution().DevKey(), "dev-key");
        EXPECT_EQ(Attribution().AppId(), c.appId);
        EXPECT_EQ(Attribution().HasConversionDataReceiver(), c.conversionData);
        // The debug flag is expected before InitSdk, with StartSdk last. Comparing the whole list
        // also rules out extra calls.
        EXPECT_EQ(Attribution().Calls().Names(),
                  (std::vector<std::string>{"SetIsDebug", "InitSdk", "StartSdk"}));
        EXPECT_EQ(Attribution().Calls().Last("InitSdk")->args[0], "•••");
        scene.Step(10);
        EXPECT_EQ(Attribution().Calls().Count("StartSdk"), 1);
        EXPECT_TRUE(world.ExpectLog(LogType::Log, "[AttributionSdk] started"));
    }
}

TEST(Attribution, ConsentWithdrawnStopsItForTheRun) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    scene.attribution->isDebugging = true;
    scene.attribution->SetUserConsent(true);
    EXPECT_FALSE(Attribution().IsStopped());
    EXPECT_TRUE(world.ExpectLog(LogType::Log, "the user has consented"));
    scene.attribution->SetUserConsent(false);
    EXPECT_TRUE(Attribution().IsStopped());
    EXPECT_TRUE(world.ExpectLog(LogType::Log, "stopping the SDK"));
    // Consent given again does not restart the SDK: it stays stopped, and StartSdk is still
    // counted once, from the scene's start.
    scene.attribution->SetUserConsent(true);
    EXPECT_TRUE(Attribution().IsStopped());
    EXPECT_EQ(Attribution().Calls().Count("StartSdk"), 1);
}

TEST(Attribution, NeverStartsWithoutTheMediatorsReport) {
    World world;
    ServicesScene scene(world, {.keySetId = "missing"});
    scene.Start();
    // Ten frames leave ample room, since with a valid key set one frame after Build is enough.
    scene.Step(10);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "no key set of the mediation SDK"));
    EXPECT_FALSE(Attribution().IsStarted());
    EXPECT_EQ(Attribution().Calls().Calls().size(), 0u);
}
