/*
 * Checks how targets entering and leaving a volume change a dolly's target speed, and which events
 * the volume raises on the way. The tests hand targets to the volume through AddTarget and
 * RemoveTarget instead of moving objects into it. The speed tests step the world once, raise
 * OnGameStart, add a target and then let simulated time pass before they read TargetSpeed. The
 * event test needs no game start, since it looks only at the order of the static events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPathComponent.h"
#include "engine/testing/World.h"
#include "game/slice/damage/Player.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/rails/ProximityDollyController.h"
#include "game/slice/rails/TargetProximityController.h"

using engine::testing::World;
using Orvo::Game::DollyController;
using Orvo::Game::ProximityDollyController;
using Orvo::Game::ProximityTarget;
using Orvo::Game::TargetProximityController;

namespace {

struct Rail {
    DollyController* dolly = nullptr;
    ProximityDollyController* slow = nullptr;
    TargetProximityController* volume = nullptr;
};

// Path, cart and both dolly controllers share one object, while the volume sits on its own and is
// given no reference to them. The pointers are borrowed, so use them only while the test's World
// is alive.
Rail MakeRail() {
    engine::GameObject& go = engine::GameObject::Create("Rail");
    auto& path = go.AddComponent<engine::SmoothPathComponent>();
    path.SetWaypoints({{{0, 0, 0}}, {{0, 0, 500}}});
    auto& cart = go.AddComponent<engine::DollyCart>();
    cart.path = &path;
    Rail rail;
    rail.dolly = &go.AddComponent<DollyController>();
    rail.slow = &go.AddComponent<ProximityDollyController>();
    rail.volume = &engine::GameObject::Create("Volume").AddComponent<TargetProximityController>();
    return rail;
}

ProximityTarget& MakeTarget(const std::string& name, bool slows = true) {
    auto& target = engine::GameObject::Create(name).AddComponent<ProximityTarget>();
    target.affectsDollySpeed = slows;
    return target;
}

}  // namespace

TEST(ProximityDolly, ATargetArrivingDuringTheEaseDownIsDroppedNotQueued) {
    World world;
    Rail rail = MakeRail();
    world.Step();
    Orvo::Game::Saber::SliceGameController::OnGameStart.Raise();
    world.Step();
    ProximityTarget& first = MakeTarget("first");
    ProximityTarget& second = MakeTarget("second");
    rail.volume->AddTarget(first);
    // Half a second leaves the ease-down running, so the second target arrives in the middle of
    // it.
    world.Seconds(0.5f);
    rail.volume->AddTarget(second);  // dropped by the cart-speed controller
    world.Seconds(1);
    EXPECT_FLOAT_EQ(rail.dolly->TargetSpeed(), 0.5f);
    rail.volume->RemoveTarget(first);  // the cart's list is empty: back up to the default
    world.Seconds(1);
    EXPECT_FLOAT_EQ(rail.dolly->TargetSpeed(), 2);
    // The volume still tracks the second target although the dolly ignored it: the two keep
    // separate lists.
    EXPECT_EQ(rail.volume->TrackedTargets().size(), 1u);
}

TEST(ProximityDolly, ADestroyedTargetCountsAsADepartureAfterTheFramesUpdates) {
    World world;
    Rail rail = MakeRail();
    world.Step();
    Orvo::Game::Saber::SliceGameController::OnGameStart.Raise();
    ProximityTarget& target = MakeTarget("target");
    rail.volume->AddTarget(target);
    world.Seconds(1.5f);
    EXPECT_FLOAT_EQ(rail.dolly->TargetSpeed(), 0.5f);
    // No RemoveTarget call follows, so the return to speed 2 can come only from the destruction
    // being noticed.
    engine::Destroy(&target.gameObject());
    world.Seconds(1);
    EXPECT_FLOAT_EQ(rail.dolly->TargetSpeed(), 2);
}

TEST(ProximityDolly, RemovalRaisesExitThenNoTargetsOnce) {
    World world;
    Rail rail = MakeRail();
    world.Step();
    // Declared before the subscriptions whose handlers capture it by reference, so it is destroyed
    // after them.
    std::vector<std::string> raised;
    engine::Subscription a = TargetProximityController::OnTargetEnter.Subscribe(
        [&](ProximityTarget& t) { raised.push_back("enter " + t.gameObject().name); });
    engine::Subscription b = TargetProximityController::OnTargetExit.Subscribe(
        [&](ProximityTarget& t) { raised.push_back("exit " + t.gameObject().name); });
    engine::Subscription c =
        TargetProximityController::OnNoTargets.Subscribe([&] { raised.push_back("none"); });
    ProximityTarget& one = MakeTarget("one", false);
    ProximityTarget& two = MakeTarget("two");
    rail.volume->AddTarget(one);
    // A repeated add raises no second enter, and the repeated removal below raises no second exit.
    // "none" waits until two has left as well.
    rail.volume->AddTarget(one);
    rail.volume->AddTarget(two);
    rail.volume->RemoveTarget(one);
    rail.volume->RemoveTarget(one);
    rail.volume->RemoveTarget(two);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"enter one", "enter two", "exit one", "exit two", "none"}));
}
