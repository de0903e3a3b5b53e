/*
 * Checks the bars that show health on screen: the player's own bar, the bars over targets, the
 * follower that keeps a bar above its target, and the spawner that makes and removes them.
 * BarScene builds the camera, canvas, spawner and template that the target tests share. Health
 * changes reach a bar through listeners at once, inside the damage call, while its place on screen
 * is updated by the follower as the world steps. That is why some checks come right after a hit
 * and others only after a step.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "game/slice/SliceTestObjects.h"
#include "game/slice/damage/Healthbars.h"
#include "game/slice/damage/Player.h"
#include "game/slice/level/LevelData.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/level/UITransformFollower.h"
#include "support/HeapCounter.h"

using engine::testing::World;
using Orvo::Game::DamageableHealthbar;
using Orvo::Game::DamageableHealthbarSpawner;
using Orvo::Game::DamageableSliceable;
using Orvo::Game::PlayerHealthbar;
using Orvo::Game::UITransformFollower;
using Orvo::Game::UITransformFollowerTarget;
using Orvo::Game::Saber::Player;
using Orvo::Game::Saber::SliceGameController;

namespace {

constexpr const char* kBarTemplate = "TestTargetHealthbar";

// Puts the bar and its fill image on the same object, so `go` needs no children.
engine::ProgressBar& MakeBar(engine::GameObject& go) {
    auto& bar = go.AddComponent<engine::ProgressBar>();
    bar.fill = &go.AddComponent<engine::Image>();
    return bar;
}

// A camera at the origin looking along +z, an overlay canvas with a bar spawner, and the
// bar template: a progress bar that follows its target.
struct BarScene {
    // Registers the template before the spawner exists, so the name the spawner is given can
    // already be resolved. The objects belong to the world, and the scene keeps plain pointers to
    // them, so it must not be used after the world is gone.
    explicit BarScene(World& world) {
        engine::Templates::RegisterWith<engine::RectTransform>(
            kBarTemplate, [](engine::GameObject& root) {
                // Bar and follower share the root, so either one switching the object off hides
                // the whole bar.
                auto& bar = root.AddComponent<DamageableHealthbar>();
                bar.progressBar = &MakeBar(root);
                bar.uiTransformFollower = &root.AddComponent<UITransformFollower>();
            });
        world.Build([&] {
            camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
            auto& canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
            canvas = &canvasObject.AddComponent<engine::Canvas>();
            spawner = &canvasObject.AddComponent<DamageableHealthbarSpawner>();
            spawner->healthbarTemplate = kBarTemplate;
            spawner->canvas = canvas;
            spawner->targetCamera = camera;
        });
    }

    // A target of health 3 in view; with a marker half a unit above it.
    DamageableSliceable& Target(engine::Vector3 at, bool marked) {
        DamageableSliceable& target = slicetest::MakeTarget(at, 3);
        if (marked) {
            // A child of the target, so it moves along with it, yet a test can destroy it alone.
            auto& marker = engine::GameObject::Create("Marker", &target.transform());
            marker.transform().SetLocalPosition({0, 0.5f, 0});
            // The marker has no renderer of its own; whether it counts as in view is decided by
            // the target's.
            marker.AddComponent<UITransformFollowerTarget>().targetRenderer =
                target.GetComponent<engine::MeshRenderer>();
        }
        return target;
    }

    static int Bars() {
        // Passing true counts inactive bars too, which matters because a bar at full health exists
        // but is switched off.
        return static_cast<int>(engine::FindObjectsOfType<DamageableHealthbar>(true).size());
    }

    // Where the follower puts an element over `world`: its screen point in the canvas plane.
    engine::Vector3 Over(engine::Vector3 world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        // The depth of the screen point is dropped, since an overlay canvas lies flat at z = 0.
        return {screen.x, screen.y, 0};
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    DamageableHealthbarSpawner* spawner = nullptr;
};

// Compares axis by axis, so a failure names the axis that is off.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

}  // namespace

TEST(PlayerHealthbar, ShowsThePlayersHealthFromEachInitialisationOn) {
    World world;
    Player& player = slicetest::MakePlayer(4);
    engine::GameObject& go = engine::GameObject::CreateWith<engine::RectTransform>("Bar");
    auto& healthbar = go.AddComponent<PlayerHealthbar>();
    healthbar.progressBar = &MakeBar(go);
    // A value that the health would not give: after the hit below 3 of 4 is left, which would show
    // as 0.75, so a bar still at 0.25 proves that it was not listening.
    healthbar.progressBar->SetValue(0.25f);
    player.ApplyDamage(1);  // before the first load: not followed
    EXPECT_FLOAT_EQ(healthbar.progressBar->value(), 0.25f);
    // Taken as a base, so the checks below count only the listeners the bar adds, whatever else
    // listens to the player.
    const std::size_t before = player.OnHealthChanged().CodeListenerCount();
    healthbar.Initialize(player);
    EXPECT_FLOAT_EQ(healthbar.progressBar->value(), 0.75f);
    healthbar.Initialize(player);  // a second load adds a listener setting the same value
    EXPECT_EQ(player.OnHealthChanged().CodeListenerCount(), before + 2);
    struct Step {
        int hit;
        float shown;
    };
    // From 3 of 4 the hits leave 2, 2 and 0. The hit of 0 notifies with the same health, so the
    // bar must stay where it is.
    for (const Step& s : {Step{1, 0.5f}, Step{0, 0.5f}, Step{2, 0}}) {
        player.ApplyDamage(s.hit);
        EXPECT_FLOAT_EQ(healthbar.progressBar->value(), s.shown) << player.Health();
    }
    player.Revive();
    EXPECT_FLOAT_EQ(healthbar.progressBar->value(), 1);
    player.SetAsDead();
    EXPECT_FLOAT_EQ(healthbar.progressBar->value(), 0);

    // The next level's player: the bar leaves the one before.
    engine::Destroy(&player.gameObject());
    // Lets the first player go before the next is made, so Initialize runs on a bar whose former
    // player no longer exists.
    world.Step();
    Player& next = slicetest::MakePlayer(2, "NextPlayer");
    healthbar.Initialize(next);
    EXPECT_FLOAT_EQ(healthbar.progressBar->value(), 1);
    next.ApplyDamage(1);
    EXPECT_FLOAT_EQ(healthbar.progressBar->value(), 0.5f);
    // One listener more than the base, so the two initialisations for the first player carry
    // nothing over to this one.
    EXPECT_EQ(next.OnHealthChanged().CodeListenerCount(), before + 1);
}

TEST(DamageableHealthbar, ShownOnlyWhileHurtAndAliveAndGoneWithItsMarker) {
    World world;
    BarScene scene(world);
    DamageableSliceable& target = scene.Target({0, 0, 6}, true);
    engine::GameObject& go =
        engine::GameObject::CreateWith<engine::RectTransform>("Bar", &scene.canvas->transform());
    auto& healthbar = go.AddComponent<DamageableHealthbar>();
    // No follower is set on this bar, so showing and hiding here come from the health alone.
    healthbar.progressBar = &MakeBar(go);
    auto* marker = target.GetComponentInChildren<UITransformFollowerTarget>();
    healthbar.Initialize(target, *marker, scene.camera, *scene.canvas);
    EXPECT_FALSE(go.activeSelf());  // full health
    struct Step {
        int hit;
        bool shown;
        float value;
    };
    // Full health is 3: the hit of 0 leaves the bar full and hidden, then 2 and 1 points are left.
    for (const Step& s : {Step{0, false, 1}, Step{1, true, 2.0f / 3}, Step{1, true, 1.0f / 3}}) {
        target.ApplyDamage(s.hit);
        EXPECT_EQ(go.activeSelf(), s.shown) << target.Health();
        EXPECT_FLOAT_EQ(healthbar.progressBar->value(), s.value);
    }
    engine::Destroy(&marker->gameObject());
    // The bar gets two steps, room for the marker to go first and the bar after it.
    world.Step();
    world.Step();
    EXPECT_EQ(BarScene::Bars(), 0);
    // A listener left behind would run now for a bar that is already destroyed.
    target.ApplyDamage(1);  // no listener is left behind
    EXPECT_EQ(target.OnHealthChanged().CodeListenerCount(), 0u);
}

TEST(DamageableHealthbar, HiddenAtDeath) {
    World world;
    BarScene scene(world);
    DamageableSliceable& target = scene.Target({0, 0, 6}, true);
    scene.spawner->CreateHealthbar(target);
    DamageableHealthbar* bar = scene.spawner->HealthbarOf(target);
    ASSERT_NE(bar, nullptr);
    target.ApplyDamage(2);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    target.ApplyDamage(1);
    // No step has run since the bar was made, so it is the killing hit itself that hides it, not
    // the follower. The object still exists; removing it is the spawner's task.
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(target.Health(), DamageableSliceable::CurrentHealth_Sliced_Value);
}

TEST(UITransformFollower, FollowsItsTargetOnScreenUntilItIsOutOfViewThenStaysOff) {
    World world;
    BarScene scene(world);
    DamageableSliceable& target = scene.Target({0, 0, 6}, true);
    auto* marker = target.GetComponentInChildren<UITransformFollowerTarget>();
    engine::GameObject& go = engine::GameObject::CreateWith<engine::RectTransform>(
        "Element", &scene.canvas->transform());
    auto& follower = go.AddComponent<UITransformFollower>();
    follower.Initialise(*scene.canvas, scene.camera, *marker);
    // The second place differs in x, y and depth, so a follower that placed its element only once
    // would fail.
    for (engine::Vector3 at : {engine::Vector3{0, 0, 6}, engine::Vector3{1, -0.5f, 8}}) {
        target.transform().SetPosition(at);
        world.Step();
        ASSERT_TRUE(go.activeSelf());
        ExpectNear(go.transform().position(), scene.Over(marker->transform().position()));
    }
    // Kept to show that the follower has stopped, not just gone invisible: the target comes back
    // at x = 0, while this point belongs to x = 1, so a running follower would have moved the
    // element.
    const engine::Vector3 last = go.transform().position();
    target.transform().SetPosition({0, 0, -6});  // behind the camera
    world.Step();
    EXPECT_FALSE(go.activeSelf());
    target.transform().SetPosition({0, 0, 6});  // in view again: the element stays off
    world.Frames(3);
    EXPECT_FALSE(go.activeSelf());
    ExpectNear(go.transform().position(), last);
}

TEST(UITransformFollower, ADisabledRendererOrNoneCountsAsOutOfView) {
    World world;
    BarScene scene(world);
    for (bool withRenderer : {true, false}) {
        SCOPED_TRACE(withRenderer);
        DamageableSliceable& target = scene.Target({0, 0, 6}, true);
        auto* marker = target.GetComponentInChildren<UITransformFollowerTarget>();
        engine::GameObject& go = engine::GameObject::CreateWith<engine::RectTransform>(
            "Element", &scene.canvas->transform());
        go.AddComponent<UITransformFollower>().Initialise(*scene.canvas, scene.camera, *marker);
        // A first step in view proves that the element was on, so that the change below is what
        // turns it off.
        world.Step();
        ASSERT_TRUE(go.activeSelf());
        if (withRenderer)
            marker->TargetRenderer()->SetEnabled(false);
        else
            marker->SetTargetRenderer(nullptr);
        world.Step();
        EXPECT_FALSE(go.activeSelf());
    }
}

TEST(DamageableHealthbarSpawner, OneBarPerMarkedTargetWhichFollowsItAndGoesAtItsDeath) {
    World world;
    BarScene scene(world);
    DamageableSliceable& marked = scene.Target({0, 0, 6}, true);
    DamageableSliceable& unmarked = scene.Target({1, 0, 6}, false);
    scene.spawner->CreateHealthbar(marked);
    // The second call for the same target must find the bar of the first instead of adding
    // another.
    scene.spawner->CreateHealthbar(marked);
    scene.spawner->CreateHealthbar(unmarked);
    ASSERT_EQ(BarScene::Bars(), 1);
    DamageableHealthbar* bar = scene.spawner->HealthbarOf(marked);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform().parent(), &scene.canvas->transform());
    EXPECT_EQ(scene.spawner->HealthbarOf(unmarked), nullptr);
    EXPECT_FALSE(bar->gameObject().activeSelf());

    marked.ApplyDamage(1);
    // The bar was inactive until this hit, so its follower needs a step to bring it over the
    // marker.
    world.Step();
    ASSERT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->progressBar->value(), 2.0f / 3);
    const auto* marker = marked.GetComponentInChildren<UITransformFollowerTarget>();
    ExpectNear(bar->transform().position(), scene.Over(marker->transform().position()));

    SliceGameController::OnTrackedTargetDeath.Raise(unmarked);  // no bar: nothing
    EXPECT_EQ(BarScene::Bars(), 1);
    // The target still has 2 of its 3 points, so the event alone takes the bar away, whatever the
    // health says. The step after it lets the destruction happen.
    SliceGameController::OnTrackedTargetDeath.Raise(marked);
    world.Step();
    EXPECT_EQ(BarScene::Bars(), 0);
    EXPECT_EQ(scene.spawner->HealthbarOf(marked), nullptr);
}

TEST(DamageableHealthbarSpawner, EachLevelInitialisationBarsTheLevelsMarkedTargetsOnce) {
    World world;
    BarScene scene(world);
    DamageableSliceable& marked = scene.Target({0, 0, 6}, true);
    DamageableSliceable& unmarked = scene.Target({1, 0, 6}, false);
    auto& level = engine::GameObject::Create("Level").AddComponent<SliceGameController>();
    level.LevelData()->sliceTargets = {&marked, &unmarked};
    // Raised before the spawner knows a level, which must pass without a bar and without failing.
    SliceGameController::OnGameInitialised.Raise(false);
    EXPECT_EQ(BarScene::Bars(), 0);  // no level controller set
    scene.spawner->levelController = &level;
    SliceGameController::OnGameInitialised.Raise(false);
    // The second initialisation comes with the other flag value and finds the marked target
    // already barred, so the count stays at 1.
    SliceGameController::OnGameInitialised.Raise(true);
    EXPECT_EQ(BarScene::Bars(), 1);
    EXPECT_NE(scene.spawner->HealthbarOf(marked), nullptr);

    // The bar that was made earlier stays, because disabling the spawner stops its reaction to
    // deaths but does not remove its bars.
    scene.spawner->SetEnabled(false);  // a disabled spawner hears no death
    SliceGameController::OnTrackedTargetDeath.Raise(marked);
    world.Step();
    EXPECT_EQ(BarScene::Bars(), 1);
}

TEST(DamageableHealthbar, AFollowingBarAllocatesNothingInASteadyFrame) {
    World world;
    BarScene scene(world);
    DamageableSliceable& target = scene.Target({0, 0, 6}, true);
    scene.spawner->CreateHealthbar(target);
    // Without a hit the bar would stay hidden at full health and the follower would have no work
    // to measure.
    target.ApplyDamage(1);
    DamageableHealthbar* bar = scene.spawner->HealthbarOf(target);
    ASSERT_NE(bar, nullptr);
    // Lets one-time allocations, such as buffers growing to their size, happen before the count
    // starts.
    world.Frames(10);
    const heapcount::Count start = heapcount::Now();
    for (int i = 0; i < 30; ++i) {
        // Moves a little in each frame, from x = 0 to 0.29, so the follower has a new place to
        // work out while the target stays in view.
        target.transform().SetPosition({0.01f * static_cast<float>(i), 0, 6});
        world.Step();
    }
    EXPECT_EQ(heapcount::Since(start).allocations, 0u);
    // Guards the count above: a bar that had switched off or stopped following would also allocate
    // nothing.
    ASSERT_TRUE(bar->gameObject().activeSelf());
    const auto* marker = target.GetComponentInChildren<UITransformFollowerTarget>();
    ExpectNear(bar->transform().position(), scene.Over(marker->transform().position()));
}
