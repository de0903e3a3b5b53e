/*
 * Places time sources around a slow-motion controller and checks the global time scale that
 * results. The controller feeds the distance of the nearest source into its curve to get a target
 * time, and the actual scale then eases towards that target over the following frames. That is why
 * the tests step the world between moving a source and reading Time::timeScale. Each test has the
 * time manager in place before a controller or source exists. The last test leaves proximity out
 * and sets the scale directly, to see particles and an overlay follow it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TimeTestScene.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/slice/time/SlowMoFX.h"

using namespace timetest;
using engine::Time;
using engine::testing::World;

TEST(ProximityTimeController, EasesTimeDownAsASourceNearsAndBackWhenItLeaves) {
    World world;
    BuildTimeManager(world);
    // A longer ease-in than the helper's 0.01 default spreads the slowdown over enough frames to
    // be observed one by one.
    ProximityTimeController& proximity = BuildProximity(world, 0.2f);
    TimeTrigger& source = BuildSource(world, {0, 0, 20});
    world.Frames(3);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(proximity.TargetTime(), 1);

    source.transform().SetPosition({0, 0, 5});  // halfway into reach: 0.6
    world.Step();
    EXPECT_NEAR(proximity.TargetTime(), 0.6f, 1e-5f);
    float previous = Time::timeScale();
    // Each frame must get strictly slower yet stay above 0.6, which rules out both a jump to the
    // target and an overshoot.
    for (int i = 0; i < 20; ++i) {
        world.Step();
        EXPECT_LT(Time::timeScale(), previous);
        EXPECT_GT(Time::timeScale(), 0.6f);
        previous = Time::timeScale();
    }
    world.Seconds(3);
    EXPECT_NEAR(Time::timeScale(), 0.6f, 1e-3f);

    source.transform().SetPosition({0, 0, 30});
    world.Frames(2);
    EXPECT_EQ(proximity.TargetTime(), 1);
    world.Frames(2);  // easing out is nearly instant
    EXPECT_NEAR(Time::timeScale(), 1, 1e-3f);
}

TEST(ProximityTimeController, OnlyStrictlyCloserSourcesCountAndTheEarlierWinsATie) {
    World world;
    BuildTimeManager(world);
    ProximityTimeController& proximity = BuildProximity(world);
    std::vector<std::string> targets;
    auto sub = proximity.OnSlowmoTargetChanged.Subscribe(
        [&](TimeTrigger* t) { targets.push_back(t ? t->gameObject().name : "none"); });
    // Exactly at the curve's last key, 10 away. A source must be strictly nearer than the reach,
    // so this one does not count.
    TimeTrigger& edge = BuildSource(world, {10, 0, 0}, "Edge");
    world.Frames(2);
    EXPECT_EQ(proximity.TargetTime(), 1);
    EXPECT_FALSE(proximity.IsSlowmoActive());
    EXPECT_TRUE(targets.empty());

    // Both new sources are 4 away, giving 0.2 + 0.8 * 4 / 10 = 0.52. The later one is not strictly
    // closer, so First keeps the role and Second is never announced.
    BuildSource(world, {0, 4, 0}, "First");
    BuildSource(world, {4, 0, 0}, "Second");
    world.Frames(2);
    EXPECT_TRUE(proximity.IsSlowmoActive());
    EXPECT_NEAR(proximity.TargetTime(), 0.52f, 1e-5f);
    EXPECT_EQ(targets, (std::vector<std::string>{"First"}));

    // At distance 1 it beats the pair at 4, so the target changes without an intervening "none".
    edge.transform().SetPosition({0, 0, 1});
    world.Frames(2);
    EXPECT_EQ(targets, (std::vector<std::string>{"First", "Edge"}));
    world.Frames(2);
    EXPECT_EQ(targets.size(), 2u);  // no change, no news

    // All three go before the next frame, so the controller has no other source to fall back on
    // and reports a single null target.
    for (auto* name : {"Edge", "First", "Second"})
        engine::Destroy(engine::GameObject::Find(name));
    world.Frames(3);
    EXPECT_FALSE(proximity.IsSlowmoActive());
    EXPECT_EQ(targets, (std::vector<std::string>{"First", "Edge", "none"}));
}

TEST(ProximityTimeController, NeverOverridesAPause) {
    World world;
    TimeManager& time = BuildTimeManager(world);
    BuildProximity(world);
    world.Step();
    // The pause comes before the source exists, so the remembered scale is 1. A full second with a
    // source in reach must then leave the scale at 0.
    time.Pause();
    BuildSource(world, {0, 0, 1});
    world.Seconds(1);
    EXPECT_EQ(Time::timeScale(), 0);
    time.Resume();
    EXPECT_EQ(Time::timeScale(), 1);  // the scale the pause remembered
    world.Seconds(2);
    // The slowdown begins only after the resume and settles at 0.2 + 0.8 * 1 / 10 = 0.28.
    EXPECT_NEAR(Time::timeScale(), 0.28f, 1e-3f);
}

TEST(ProximityTimeController, DisablingRestoresTheNormalScale) {
    World world;
    BuildTimeManager(world);
    ProximityTimeController& proximity = BuildProximity(world);
    BuildSource(world, {0, 0, 1});
    world.Seconds(1);
    // Proves that time was really slowed; otherwise the checks for 1 below would pass without any
    // restoring.
    ASSERT_LT(Time::timeScale(), 0.5f);
    proximity.SetEnabled(false);
    // Read without a step in between: the scale is restored inside SetEnabled, not eased back. It
    // then stays at 1 although the source is still in reach.
    EXPECT_EQ(Time::timeScale(), 1);
    world.Seconds(1);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(ProximityTimeController, WithoutCurveKeysThereIsNoReachAndTimeRunsNormally) {
    World world;
    BuildTimeManager(world);
    ProximityTimeController& proximity = BuildProximity(world);
    // An empty curve gives a radius of 0, and even a source at distance 0 is not strictly inside
    // that.
    proximity.timeCurve = {};
    BuildSource(world, {0, 0, 0});
    world.Frames(3);
    EXPECT_EQ(proximity.Radius(), 0);
    EXPECT_EQ(proximity.TargetTime(), 1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(proximity.IsSlowmoActive());
}

TEST(ProximityTimeController, SlowMotionSurvivesASceneLoad) {
    World world;
    // Each load runs this builder again, making a fresh controller and source on one object, while
    // the manager built outside the scene carries over.
    engine::SceneManager::Register("Level", [] {
        auto& go = engine::GameObject::Create("Proximity");
        go.AddComponent<ProximityTimeController>().timeCurve =
            engine::AnimationCurve::Linear(0, 0.2f, 10, 1);
        go.AddComponent<TimeTrigger>();
    });
    TimeManager& time = BuildTimeManager(world);
    world.LoadScene("Level");
    ASSERT_EQ(TimeManager::Instance(), &time);
    world.Seconds(1);
    EXPECT_NEAR(Time::timeScale(), 0.2f, 1e-3f);  // the source sits on the centre
    world.LoadScene("Level");
    EXPECT_EQ(TimeManager::Instance(), &time);
    ASSERT_EQ(time.TimeTriggers().size(), 1u);  // the old scene's source went with it
    world.Seconds(1);
    EXPECT_NEAR(Time::timeScale(), 0.2f, 1e-3f);
}

TEST(SlowMoFX, ParticlesAndOverlayFollowTheScale) {
    World world;
    TimeManager& time = BuildTimeManager(world);
    engine::ParticleSystem* particles = nullptr;
    engine::Image* overlay = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::Create("Particles");
        particles = &go.AddComponent<engine::ParticleSystem>();
        // The colour channels differ from each other and from the alpha, so the blue check below
        // shows that only the alpha is driven by the curve.
        particles->main.startColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
        auto& fx = go.AddComponent<Orvo::Game::GameTime::SlowMoPFX>();
        fx.alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
        fx.emissionCurve = engine::AnimationCurve::Linear(0, 100, 1, 0);
        auto& screen = engine::GameObject::Create("Overlay");
        overlay = &screen.AddComponent<engine::Image>();
        screen.AddComponent<Orvo::Game::GameTime::SlowMoverlay>().alphaCurve =
            engine::AnimationCurve::Linear(0, 1, 1, 0);
    });
    // Stopped and emptied first, so that playing afterwards can only come from the scale change.
    // At 0.25 the falling curves give an alpha of 0.75 and a rate of 75.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    time.SetTimeScale(0.25f);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_NEAR(particles->main.startColor.color().a, 0.75f, 1e-5f);
    EXPECT_NEAR(particles->main.startColor.color().b, 0.6f, 1e-5f);
    EXPECT_NEAR(particles->emission.rateOverTime.constant(), 75, 1e-3f);
    EXPECT_NEAR(overlay->color().a, 0.75f, 1e-5f);
    world.Frames(10);
    ASSERT_GT(particles->particleCount(), 0);

    time.SetTimeScale(1);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_GT(particles->particleCount(), 0);  // live particles fade out
    EXPECT_NEAR(overlay->color().a, 0, 1e-5f);

    // Refills the system and brings the overlay to 0.5. At scale 0 the particles are cleared at
    // once, while the overlay keeps 0.5 instead of taking the curve's value of 1.
    time.SetTimeScale(0.5f);
    world.Frames(10);
    time.SetTimeScale(0);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_NEAR(overlay->color().a, 0.5f, 1e-5f);  // left as it was
}
