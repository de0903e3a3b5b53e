/*
 * Tests the controller that drives a cart along a path, using straight rails whose positions can
 * be worked out by hand. The level's static events steer it: the start event sets it moving, the
 * level end stops it, the continue countdown moves it back and the continue event sets it going
 * again. Most tests step the world once before raising an event, so that the controller has
 * started and is listening. The default speed is 2 units a second, from which the expected
 * distances follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPathComponent.h"
#include "engine/testing/World.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/rails/DollyController.h"

using engine::testing::World;
using Orvo::Game::DollyController;
using Orvo::Game::Saber::SliceGameController;

namespace {

// A straight path of `length` along +z with the cart and its controller on one object.
DollyController& MakeRail(float length) {
    engine::GameObject& go = engine::GameObject::Create("Rail");
    auto& path = go.AddComponent<engine::SmoothPathComponent>();
    path.SetWaypoints({{{0, 0, 0}}, {{0, 0, length}}});
    // The cart sits on a child of the rail object and has its path before the controller is added.
    engine::GameObject& cartObject = engine::GameObject::Create("DollyCart", &go.transform());
    auto& cart = cartObject.AddComponent<engine::DollyCart>();
    cart.path = &path;
    return go.AddComponent<DollyController>();
}

}  // namespace

TEST(DollyController, CornerRatioOfTangents) {
    struct Case {
        engine::Vector3 tangent;
        float ratio;
    };
    // The expected ratio is the smaller of |x| and |z| over the larger, with height and sign
    // ignored: (1, 0, -2) gives 1 / 2 = 0.5, a diagonal gives 1 and a straight run 0.
    const Case cases[] = {
        {{0, 0, 5}, 0},     {{-3, 0, 0}, 0}, {{2, 0, 2}, 1}, {{-2, 7, 2}, 1},
        {{1, 0, -2}, 0.5f}, {{0, 4, 0}, 0},  {{0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const float ratio = DollyController::CornerRatio(c.tangent);
        // A tangent with no horizontal part, such as (0, 4, 0), would lead to 0 / 0, so it needs a
        // case of its own that yields 0.
        EXPECT_FALSE(std::isnan(ratio));
        EXPECT_FLOAT_EQ(ratio, c.ratio) << c.tangent.x << "," << c.tangent.y << "," << c.tangent.z;
    }
}

TEST(DollyController, TheCornerCurveSetsTheSpeedOnlyForShortTangents) {
    struct Case {
        float cornerLength;
        float factor;
    };
    // A straight segment of 10: ratio 0, the curve gives 0.25 there.
    for (const Case& c : {Case{15, 0.25f}, Case{5, 1}}) {
        World world;
        DollyController& dolly = MakeRail(10);
        dolly.cornerLength = c.cornerLength;
        dolly.cornerMultipler = engine::AnimationCurve::Linear(0, 0.25f, 1, 1);
        world.Step();
        SliceGameController::OnGameStart.Raise();
        world.Step();
        // With cornerLength 15 the tangent counts as short and the speed is 2 * 0.25 = 0.5; with 5
        // the curve is left out and the speed stays 2.
        EXPECT_FLOAT_EQ(dolly.CurrentSpeed(), 2 * c.factor) << c.cornerLength;
    }
}

TEST(DollyController, RunsFromGoAndStopsExactlyAtTheEnd) {
    World world;
    DollyController& dolly = MakeRail(3);
    int completions = 0;
    engine::Subscription s = DollyController::OnDollyComplete.Subscribe([&] { ++completions; });
    world.Seconds(1);
    EXPECT_EQ(dolly.Position(), 0);  // waiting for "GO!"
    SliceGameController::OnGameStart.Raise();
    // 3 units at 2 a second take about 1.5 s, so the cart has long arrived.
    world.Seconds(3);
    EXPECT_TRUE(dolly.IsComplete());
    // Compared exactly: the last step must land on the path length itself, not a fraction short of
    // it or beyond.
    EXPECT_EQ(dolly.Position(), dolly.Path()->PathLength());
    EXPECT_EQ(completions, 1);
    // Complete: only a stop is accepted, and the position stays.
    dolly.SetSpeed(3);
    // The new speed was refused, so the target is still the default 2.
    EXPECT_EQ(dolly.TargetSpeed(), 2);
    dolly.SetPosition(1);
    // The step back at a revive is refused too once the rail is complete.
    SliceGameController::OnContinueLevelCountdown.Raise();
    EXPECT_EQ(dolly.Position(), dolly.Path()->PathLength());
    dolly.StopDolly();
    EXPECT_EQ(dolly.TargetSpeed(), 0);
    world.Seconds(1);
    EXPECT_EQ(completions, 1);
}

TEST(DollyController, ReviveStepsBackFiveUnitsClampedAtTheStart) {
    struct Case {
        float at;
        float back;
    };
    // 8 - 5 = 3 is the plain case, 3 - 5 = -2 is clamped to 0, and 5 - 5 lands exactly on the
    // start.
    for (const Case& c : {Case{8, 3}, Case{3, 0}, Case{5, 0}}) {
        World world;
        DollyController& dolly = MakeRail(20);
        world.Step();
        dolly.SetPosition(c.at);
        SliceGameController::OnContinueLevelCountdown.Raise();
        EXPECT_FLOAT_EQ(dolly.Position(), c.back) << c.at;
        // The controller's own position changes at once; the cart is checked after a step.
        world.Step();
        EXPECT_FLOAT_EQ(dolly.Cart()->position, c.back);
    }
}

TEST(DollyController, StopsAtDeathAndLevelEndAndGoesAgainAtTheRevivesGo) {
    World world;
    DollyController& dolly = MakeRail(50);
    world.Step();
    SliceGameController::OnGameStart.Raise();
    world.Seconds(1);
    const float moving = dolly.Position();
    // One second at speed 2 covers about 2 units; 1.5 leaves a margin for the start.
    EXPECT_GT(moving, 1.5f);
    Orvo::Game::Saber::LevelData run;
    SliceGameController::OnLevelEnd.Raise(run, false, false);
    world.Seconds(1);
    EXPECT_FLOAT_EQ(dolly.Position(), moving);
    // The countdown event is not raised here, so the cart goes on from where it stopped, without
    // the five-unit step back.
    SliceGameController::OnContinueLevel.Raise();
    world.Seconds(1);
    EXPECT_GT(dolly.Position(), moving + 1.5f);
}

TEST(DollyController, PathProgressByUnitKind) {
    World world;
    DollyController& dolly = MakeRail(10);
    world.Step();
    // By distance, progress is position over length: 2.5 / 10 = 0.25. Normalized positions, tried
    // next, are returned as they are.
    dolly.SetPosition(2.5f);
    EXPECT_FLOAT_EQ(dolly.GetPathProgressNormalized(), 0.25f);
    dolly.Cart()->positionUnits = engine::PositionUnits::Normalized;
    dolly.SetPosition(0.5f);
    EXPECT_FLOAT_EQ(dolly.GetPathProgressNormalized(), 0.5f);
    dolly.Cart()->positionUnits = engine::PositionUnits::PathUnits;
    try {
        // Path units have no conversion here, so the call throws, with the name of the unit as its
        // message.
        dolly.GetPathProgressNormalized();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "PathUnits");
    }
}
