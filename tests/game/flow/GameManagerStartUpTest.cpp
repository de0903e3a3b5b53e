/*
 * Builds the game manager's scene in a simulated world, steps it by frames or seconds, and checks
 * which events the start-up raises and which engine settings it leaves behind. The tests that
 * count events subscribe before calling Build, because the first raises can come as early as the
 * first step. Device state such as resolution, DPI and reachability is likewise set before the
 * build, so that the start-up reads the values under test. Parts of the scene are held back or
 * made to throw to show what the start-up waits for and what it survives.
 */
#include <gtest/gtest.h>

#include "FlowTestScene.h"
#include "engine/core/Application.h"
#include "engine/input/Touch.h"
#include "engine/render/Screen.h"

using namespace flowtest;
using engine::Application;
using engine::LogType;
using engine::NetworkReachability;
using engine::testing::World;

TEST(GameManagerStartUp, GameInitialisedOnceAndOnlyWhenEveryManagerIsReady) {
    World world;
    FlowScene s(world);
    RaiseCounter initialised(GameManager::OnGameInitialised);
    s.Build(false);
    world.Frames(5);
    ASSERT_TRUE(s.userData->IsDataLoaded());
    EXPECT_EQ(initialised.count, 0);  // no ads manager
    world.Build([&] {
        // The ads manager arrives with its adMediator still unset. The manager alone is not
        // enough: the event stays back until the mediator is linked to it below.
        auto& ads = engine::GameObject::Create("Ads");
        s.adsManager = &ads.AddComponent<Orvo::Ads::AdsManager>();
        s.mediator = &ads.AddComponent<FakeMediator>();
    });
    world.Frames(3);
    EXPECT_EQ(initialised.count, 0);  // no mediator
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "No adMediator"));
    s.adsManager->adMediator = s.mediator;
    world.Frames(3);
    EXPECT_EQ(initialised.count, 1);
    EXPECT_EQ(s.trace, (Trace{"LevelSelectScreen"}));
    // The ad units wait for the mediator's initialisation, and are set up once.
    EXPECT_EQ(s.mediator->adUnitInits, 0);
    s.mediator->SetInitialized(true);
    world.Frames(5);
    EXPECT_EQ(s.mediator->adUnitInits, 1);
    // The mediator's late initialisation sets up the ad units but does not raise the event a
    // second time.
    EXPECT_EQ(initialised.count, 1);
}

TEST(GameManagerStartUp, WaitsForThePlayerRecord) {
    World world;
    FlowScene s(world);
    // The expectation runs inside the event, so it checks the record at the moment of the raise,
    // not merely by the end of the ten frames.
    RaiseCounter initialised(GameManager::OnGameInitialised, [&] {
        EXPECT_TRUE(GameManager::Instance()->UserData()->IsDataLoaded());
    });
    s.Build();
    world.Frames(10);
    EXPECT_EQ(initialised.count, 1);
}

TEST(GameManagerStartUp, DisplaySettings) {
    struct Case {
        int w, h;
        float dpi;
        int expectW, expectH, expectReference;
    } cases[] = {
        {1440, 3120, 420, 1080, 2340, 840},
        {720, 1280, 320, 720, 1280, 640},
        {1081, 1921, 400, 1080, 1919, 800},  // 1921 / 1081 x 1080 = 1919.22
        {1440, 3120, 0, 1080, 2340, 0},      // no DPI: the reference stays as it was
    };
    for (const Case& c : cases) {
        World world;
        // The refresh rate starts at 60, so the 30 expected below can only come from the start-up.
        engine::Screen::SetResolution(c.w, c.h, true, 60);
        engine::Screen::SetDpi(c.dpi);
        FlowScene s(world);
        s.Build();
        world.Step();
        EXPECT_EQ(engine::Screen::width(), c.expectW) << c.w;
        EXPECT_EQ(engine::Screen::height(), c.expectH) << c.w;
        EXPECT_EQ(engine::Screen::currentResolution().refreshRate, 30);
        EXPECT_EQ(engine::Touch::ReferenceDpi(), c.expectReference) << c.w;
        EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
        EXPECT_EQ(Application::targetFrameRate(), 120);
        if (c.dpi == 0) {
            EXPECT_TRUE(world.ExpectLog(LogType::Warning, "reports no DPI"));
        }
    }
}

TEST(GameManagerStartUp, DeveloperDPIMultiplierReachesTheTouchReference) {
    World world;
    engine::Screen::SetDpi(400);
    FlowScene s(world);
    s.Build();
    world.Step();
    // The multiplier applies to the raw DPI: 400 x 2.5 = 1000. Applied to the doubled start-up
    // reference of 800 it would give 2000.
    Orvo::DeveloperTools::DebugController::OnMultiplyDPIReference.Raise(2.5f);
    EXPECT_EQ(engine::Touch::ReferenceDpi(), 1000);
}

TEST(GameManagerStartUp, NetworkWatchRaisesOnChangesBeforeStoringThem) {
    World world;
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    FlowScene s(world);
    std::vector<std::string> seen;
    // The handler reads NetworkPresence() while the event is being raised, which shows the new
    // value next to the one still stored.
    engine::Subscription watch = GameManager::OnNetworkPresenceChanged.Subscribe([&](bool on) {
        seen.push_back(std::string(on ? "true" : "false") + " (stored " +
                       (GameManager::Instance()->NetworkPresence() ? "true" : "false") + ")");
    });
    s.Build();
    world.Step();  // first poll at start
    EXPECT_EQ(seen, (std::vector<std::string>{"true (stored false)"}));
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    world.Seconds(0.1f);
    EXPECT_EQ(seen.size(), 1u);  // the next poll comes 0.2 s of real time later
    // Together with the 0.1 s above this makes 0.25 s, just past the 0.2 s interval, so one more
    // poll has run.
    world.Seconds(0.15f);
    EXPECT_EQ(seen, (std::vector<std::string>{"true (stored false)", "false (stored true)"}));
    world.Seconds(1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(GameManagerStartUp, AnOfflineDeviceRaisesNothingUntilItConnects) {
    World world;
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    FlowScene s(world);
    int raised = 0;
    engine::Subscription watch =
        GameManager::OnNetworkPresenceChanged.Subscribe([&](bool) { ++raised; });
    s.Build();
    world.Seconds(1);
    // The stored presence starts out false, so an offline first poll finds no change to report.
    EXPECT_EQ(raised, 0);
}

TEST(GameManagerStartUp, AFaultInTheDeveloperOptionsCannotStopTheStartUp) {
    struct FaultyOptions : Orvo::DeveloperTools::DebugController {
        void InitialiseDebugOptions() override { throw std::runtime_error("no developer panel"); }
    };
    World world;
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    FlowScene s(world);
    RaiseCounter initialised(GameManager::OnGameInitialised);
    int raised = 0;
    engine::Subscription watch =
        GameManager::OnNetworkPresenceChanged.Subscribe([&](bool) { ++raised; });
    s.Build();
    // Added to the game manager's own object before the first frame, so the start-up meets the
    // throwing override.
    world.Build([&] { s.gameManager->gameObject().AddComponent<FaultyOptions>(); });
    s.mediator->SetInitialized(true);
    world.Frames(5);
    EXPECT_TRUE(world.ExpectLog(LogType::Exception, "no developer panel"));
    // The network watch and the initialised event both still come, so the exception is logged and
    // the remaining steps run on.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(initialised.count, 1);
}
