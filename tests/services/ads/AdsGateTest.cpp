#include <gtest/gtest.h>

#include "services/ServicesTestScene.h"

using namespace servicestest;
using engine::LogType;
using engine::testing::World;

// The gate opens at level progress 4 (the default first ad level) once 60 s of scaled game
// time have passed since the ad units were set up.
TEST(AdsGate, LevelProgressAndTimerTable) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    MediationAdMediator& mediator = *scene.mediator;
    const float unitsStarted = engine::Time::time();
    EXPECT_FLOAT_EQ(mediator.DontShowAdUntil(), unitsStarted + 60);

    scene.StepScaled(59);
    EXPECT_FALSE(mediator.ShouldServeAd(4));
    EXPECT_FALSE(mediator.ShouldServeAd(3));
    scene.StepScaled(1);
    EXPECT_TRUE(mediator.ShouldServeAd(4));
    EXPECT_TRUE(mediator.ShouldServeAd(40));
    scene.StepScaled(600);
    EXPECT_FALSE(mediator.ShouldServeAd(3));
    EXPECT_FALSE(mediator.ShouldServeAd(-1));
}

TEST(AdsGate, TimeScaleZeroHoldsTheTimer) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    scene.StepScaled(30);
    engine::Time::SetTimeScale(0);
    scene.Step(4 * 120);  // two minutes of real time
    EXPECT_FALSE(scene.mediator->ShouldServeAd(4));
    engine::Time::SetTimeScale(1);
    scene.StepScaled(29.75f);
    EXPECT_FALSE(scene.mediator->ShouldServeAd(4));
    scene.Step();
    EXPECT_TRUE(scene.mediator->ShouldServeAd(4));
}

TEST(AdsGate, SettingsComeFromTheAdsManagerWhenTheUnitsStart) {
    World world;
    ServicesScene scene(world, {.consentApplies = true});
    scene.Build();
    scene.ads->firstAdLevelOrder = 2;
    scene.ads->firstAdDelay = 10;
    // The game manager's start-up would set the units up as soon as the SDK reports.
    scene.progression.gameManager->SetEnabled(false);
    scene.Step();
    ASSERT_EQ(scene.consentScreenOpened, 1);
    // Before the units are set up the gate values are zero: the gate answers true, and a
    // show finds no ad ready.
    EXPECT_TRUE(scene.mediator->ShouldServeAd(0));
    InterstitialProbe probe;
    scene.ads->ShowInterstitialAd(probe.Callback());
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.result, ShowResult::Failed);

    scene.StepScaled(100);
    scene.mediator->InitAdUnits();
    EXPECT_FALSE(scene.mediator->ShouldServeAd(1));
    EXPECT_FALSE(scene.mediator->ShouldServeAd(2));
    scene.StepScaled(10);
    EXPECT_TRUE(scene.mediator->ShouldServeAd(2));
}

TEST(AdsGate, SetUpTwiceStartsTheUnitsAndTheTimerOnce) {
    World world;
    ServicesScene scene(world);
    scene.Start();
    const float until = scene.mediator->DontShowAdUntil();
    const int loads = ServicesScene::Sdk().LoadCount(AdKind::Rewarded);
    scene.StepScaled(20);
    scene.mediator->InitAdUnits();
    EXPECT_FLOAT_EQ(scene.mediator->DontShowAdUntil(), until);
    EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Rewarded), loads);
    EXPECT_EQ(ServicesScene::Sdk().Calls().Count("CreateBanner"), 1);
}
