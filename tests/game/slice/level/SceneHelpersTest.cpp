/*
 * Runs four level components, one per test, in a World that lives only for that test or table row.
 * Objects are built and wired by hand, time moves on only when the test steps the world, and the
 * results are read back from the components. The order of activation matters: two tests keep the
 * object inactive until its fields are set, so that its start sees them. The list of all
 * aggregates is static and outlives a World, so the aggregate test must leave it empty after each
 * row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "game/slice/SliceTestObjects.h"
#include "game/slice/level/Area.h"
#include "game/slice/level/MeshRendererAggregate.h"
#include "game/slice/level/RehydrateAnimator.h"
#include "game/slice/level/TemplateSpawner.h"
#include "game/slice/level/TriggerEvents.h"

using engine::testing::World;
using Orvo::Utils::Area;
using Orvo::Utils::MeshRendererAggregate;

TEST(TriggerEvents, RelaysOnlyCollidersOnItsMask) {
    World world;
    engine::GameObject& volume = engine::GameObject::Create("Volume");
    auto& sphere = volume.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(2);
    sphere.SetIsTrigger(true);
    auto& relay = volume.AddComponent<Orvo::Behaviours::TriggerEvents>();
    // Bit 9 alone is set (value 512), so the mover on layer 9 passes and the one on layer 4 does
    // not.
    relay.triggerMask = 1 << 9;
    std::vector<std::string> seen;
    // Both listeners append to one vector, so the comparison at the end checks the order of enter
    // and exit as well as the names.
    engine::Subscription in = relay.triggerEnterEvent.AddListener(
        [&](engine::Collider& c) { seen.push_back("enter " + c.gameObject().name); });
    engine::Subscription out = relay.triggerExitEvent.AddListener(
        [&](engine::Collider& c) { seen.push_back("exit " + c.gameObject().name); });
    for (const char* name : {"on", "off"}) {
        engine::GameObject& mover = engine::GameObject::Create(name);
        mover.layer = std::string(name) == "on" ? 9 : 4;
        mover.transform().SetPosition({10, 0, 0});
        mover.AddComponent<engine::SphereCollider>();
        mover.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    }
    // A step with both movers still at x = 10, outside the sphere of radius 2, so the move to 0 is
    // a real entry.
    world.Step(0.02f);
    for (float x : {0.0f, 10.0f}) {
        for (const char* name : {"on", "off"})
            engine::GameObject::Find(name)->transform().SetPosition({x, 0, 0});
        // Two steps at each position: the exact comparison below fails if a collider that stays
        // inside raises a second enter.
        world.Step(0.02f);
        world.Step(0.02f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"enter on", "exit on"}));
}

TEST(MeshRendererAggregate, CollectsByAreaAndMaskAndHidesUntilAsked) {
    struct Case {
        engine::Vector3 size;
        int mask;
        std::size_t collected;
    };
    // Only the first row matches in both respects. A zero-sized area holds nothing, and mask 1 <<
    // 6 (64) misses layer 5, whose bit is 32.
    const Case cases[] = {{{4, 4, 4}, 1 << 5, 1}, {{0, 0, 0}, 1 << 5, 0}, {{4, 4, 4}, 1 << 6, 0}};
    for (const Case& c : cases) {
        World world;
        engine::GameObject& inside = engine::GameObject::Create("Inside");
        inside.layer = 5;
        inside.AddComponent<engine::MeshFilter>().SetSharedMesh(slicetest::Crate());
        auto& shown = inside.AddComponent<engine::MeshRenderer>();
        engine::GameObject& outside = engine::GameObject::Create("Outside");
        outside.layer = 5;
        outside.transform().SetPosition({20, 0, 0});
        outside.AddComponent<engine::MeshFilter>().SetSharedMesh(slicetest::Crate());
        outside.AddComponent<engine::MeshRenderer>();
        engine::GameObject& stretch = engine::GameObject::Create("Stretch");
        auto& area = stretch.AddComponent<Area>();
        area.size = c.size;
        // Inactive before the aggregate is added, so area and mask are in place when it is first
        // activated. CacheMeshRenderers below has to work in this state too.
        stretch.SetActive(false);
        auto& aggregate = stretch.AddComponent<MeshRendererAggregate>();
        aggregate.area = &area;
        aggregate.mask = c.mask;
        aggregate.CacheMeshRenderers();
        EXPECT_EQ(aggregate.meshRenderers.size(), c.collected);
        stretch.SetActive(true);
        // The static list holds this aggregate alone; a leftover from the previous row would make
        // it 2.
        EXPECT_EQ(MeshRendererAggregate::AllMeshRendererAggregates().size(), 1u);
        world.Step();
        // Activation hides what was cached. With 1 collected the renderer must be off; with 0
        // collected nobody owns it and it stays on.
        EXPECT_EQ(shown.enabled(), c.collected == 0);
        aggregate.EnableCachedMeshRenderers();
        EXPECT_TRUE(shown.enabled());
        engine::Destroy(&inside);
        // Lets the destruction take effect while the aggregate still has the renderer in its
        // cache.
        world.Step();
        aggregate.DisableCachedMeshRenderers();  // the destroyed renderer is skipped
        engine::Destroy(&stretch);
        world.Step();
        EXPECT_TRUE(MeshRendererAggregate::AllMeshRendererAggregates().empty());
    }
}

TEST(TemplateSpawner, SpawnsDespawnsAndAutoSpawnsFromItsStart) {
    World world;
    // The template is looked up by this name later; the function sets up the root of a new copy.
    engine::Templates::Register("SpawnerTestCopy", [](engine::GameObject& root) {
        root.transform().SetPosition({1, 2, 3});
    });
    engine::GameObject& go = engine::GameObject::Create("Spawner");
    auto& counter = engine::GameObject::CreateWith<engine::RectTransform>("Counter")
                        .AddComponent<engine::Text>();
    // Kept inactive so that the manual calls below run before the spawner has started.
    go.SetActive(false);
    auto& spawner = go.AddComponent<Orvo::Game::TemplateSpawner>();
    spawner.spawnCounter = &counter;
    spawner.Despawn();  // nothing to take back
    spawner.Spawn();    // no template: nothing
    EXPECT_EQ(spawner.Count(), 0);
    // Neither call changed the count, so the text is still empty and not "0".
    EXPECT_EQ(counter.text(), "");
    spawner.objectTemplate = "SpawnerTestCopy";
    spawner.autoSpawn = true;
    spawner.spawnEverySeconds = 0;  // reset to one second
    go.SetActive(true);
    // At one copy a second, the copies come at about 1 s and 2 s, not at 0. The extra 0.05 s
    // leaves room for frame rounding and stays well short of the third.
    world.Seconds(2.05f);
    EXPECT_EQ(spawner.Count(), 2);
    EXPECT_EQ(counter.text(), "2");
    // Clearing the flag has to stop a spawner that is already running; otherwise two more seconds
    // would bring the count to 4.
    spawner.autoSpawn = false;
    world.Seconds(2);
    EXPECT_EQ(spawner.Count(), 2);
    spawner.Despawn();
    EXPECT_EQ(counter.text(), "1");
}

TEST(RehydrateAnimator, AnAnimatorSwitchedOffAndOnResumesItsStateAndParameters) {
    World world;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Rehydrated";
    using Type = engine::AnimatorControllerParameterType;
    // One parameter of each type plus a second trigger that is never set, so a restore that sets
    // every trigger is caught as well.
    controller->parameters = {{"speed", Type::Float},
                              {"count", Type::Int},
                              {"open", Type::Bool},
                              {"hit", Type::Trigger},
                              {"kick", Type::Trigger}};
    engine::AnimatorControllerLayer layer;
    for (const char* name : {"Idle", "Walk"}) {
        engine::AnimatorState state;
        state.name = name;
        state.length = 10;
        state.loop = true;
        layer.states.push_back(state);
    }
    controller->layers = {layer};
    engine::GameObject& go = engine::GameObject::Create("Body");
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    go.AddComponent<RehydrateAnimator>();
    world.Step();
    // Walk is the second state in the layer, so a fall back to Idle after the switch would fail
    // the hash check.
    animator.Play("Walk", 0, 0.4f);
    animator.SetFloat("speed", 2.5f);
    animator.SetInteger("count", 7);
    animator.SetBool("open", true);
    animator.SetTrigger("hit");
    // A zero-length step applies the changes without moving time. The state is 10 s long, so even
    // 0.02 s would add 0.002 to the normalized time, more than the 1e-4 allowed below.
    world.Step(0);
    go.SetActive(false);
    go.SetActive(true);
    world.Step(0);
    const engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.shortNameHash, engine::AnimatorStringToHash("Walk"));
    EXPECT_NEAR(state.normalizedTime, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("count"), 7);
    EXPECT_TRUE(animator.GetBool("open"));
    // A trigger that is set and not yet consumed reads as true, and no transition is defined here
    // that could consume it.
    EXPECT_TRUE(animator.GetBool("hit"));
    EXPECT_FALSE(animator.GetBool("kick"));
}
