/*
 * Tests the small components a level scene is put together from: a door, a ragdoll trigger,
 * spawners, spawn zones and particle helpers. Each test builds its own World and moves time
 * forward through it. Some of the components act as they wake, so where fields must be set first,
 * the object is switched off, given its component, configured and switched on again. Several tests
 * also destroy an object that a component still lists, to show that the stale entry is skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/SmoothPathComponent.h"
#include "engine/testing/World.h"
#include "game/slice/SliceTestObjects.h"
#include "game/slice/level/Area.h"
#include "game/slice/level/Door.h"
#include "game/slice/level/ParticleSystemCallback.h"
#include "game/slice/level/PathSpawner.h"
#include "game/slice/level/PlayFXEvent.h"
#include "game/slice/level/RagdollTrigger.h"
#include "game/slice/level/SliceableSpawner.h"
#include "game/slice/level/SpawnZone.h"

using engine::Vector3;
using engine::testing::World;

namespace {

// An animator controller with one state and the given bool parameter.
std::shared_ptr<engine::AnimatorController> BoolController(const std::string& parameter) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Props";
    controller->parameters = {{parameter, engine::AnimatorControllerParameterType::Bool}};
    engine::AnimatorControllerLayer layer;
    engine::AnimatorState state;
    state.name = "Idle";
    state.length = 1;
    // The layer stores a copy of the state, so the name and length have to be set before this; the
    // same holds for the layer in the next line.
    layer.states.push_back(state);
    controller->layers = {layer};
    return controller;
}

// A stopped particle system that emits nothing by itself; its particles live one second.
engine::ParticleSystem& QuietSystem(engine::GameObject& go) {
    // Remembered so that a holder that was switched off is not woken when the system has been set
    // up.
    const bool active = go.activeSelf();
    go.SetActive(false);  // configured before it wakes, so it does not play on awake
    auto& system = go.AddComponent<engine::ParticleSystem>();
    system.main.playOnAwake = false;
    system.main.startLifetime = 1;
    system.emission.rateOverTime = 0;
    go.SetActive(active);
    return system;
}

}  // namespace

TEST(Door, OpensOnceFindingItsAnimatorBelowIt) {
    World world;
    engine::GameObject& go = engine::GameObject::Create("Gate");
    engine::GameObject& hinge = engine::GameObject::Create("Hinge", &go.transform());
    auto& animator = hinge.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(BoolController("IsOpen"));
    auto& door = go.AddComponent<Orvo::Game::Door>();
    int opened = 0;
    // A listener that opens the door again from inside the event.
    engine::Subscription listener = door.OnDoorOpen.AddListener([&] {
        ++opened;
        door.Open();
    });
    EXPECT_FALSE(animator.GetBool("IsOpen"));
    // With the call from the listener the door is opened three times, yet the event is raised
    // once. That needs the door to count as open before it raises the event; otherwise the
    // listener and Open would call each other without end.
    door.Open();
    door.Open();
    world.Step();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(door.IsOpen());
    // Read through the door's own key, which has to address the same IsOpen parameter that the
    // controller was built with.
    EXPECT_TRUE(animator.GetBool(Orvo::Game::Door::Open_Door_Anim_Key));
}

TEST(Door, WithoutAnAnimatorItIsReportedAndStillOpens) {
    World world;
    auto& door = engine::GameObject::Create("Gate").AddComponent<Orvo::Game::Door>();
    // The error is already there once the component has been added, before anyone calls Open.
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "Door 'Gate': no animator"));
    int opened = 0;
    engine::Subscription listener = door.OnDoorOpen.AddListener([&] { ++opened; });
    door.Open();
    EXPECT_EQ(opened, 1);
}

TEST(RagdollTrigger, HandsTheListedBodiesToPhysics) {
    struct Case {
        engine::AnimatorUpdateMode mode;
        bool preservePhysics;
    };
    // Two settings change together, each with its own check below: the update mode decides whether
    // the animator is switched off, and preservePhysics whether the bodies keep their velocity.
    for (const Case& c : {Case{engine::AnimatorUpdateMode::AnimatePhysics, false},
                          Case{engine::AnimatorUpdateMode::Normal, true}}) {
        World world;
        engine::GameObject& go = engine::GameObject::Create("Statue");
        auto& animator = go.AddComponent<engine::Animator>();
        animator.updateMode = c.mode;
        auto& trigger = go.AddComponent<Orvo::Behaviours::RagdollTrigger>();
        trigger.animator = &animator;
        trigger.preservePhysics = c.preservePhysics;
        std::vector<engine::Rigidbody*> bodies;
        for (const char* name : {"Arm", "Leg", "Gone"}) {
            auto& body =
                engine::GameObject::Create(name, &go.transform()).AddComponent<engine::Rigidbody>();
            body.SetUseGravity(false);
            // Gravity off and all axes frozen is the opposite of what the trigger should leave
            // behind, so the checks cannot pass on default values.
            body.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
            body.SetVelocity({1, 2, 3});
            trigger.rigidbodies.emplace_back(&body);
            bodies.push_back(&body);
        }
        // One body starts kinematic, to show that the trigger clears the flag.
        bodies[0]->SetIsKinematic(true);
        // The destroyed body stays in the trigger's list, which must cope with it. The step of
        // zero length lets the destruction take effect without time passing, and pop_back then
        // removes the dangling pointer from the test's own list.
        engine::Destroy(&bodies[2]->gameObject());
        world.Step(0);
        bodies.pop_back();
        trigger.TriggerRagdoll();
        EXPECT_EQ(animator.enabled(), c.mode != engine::AnimatorUpdateMode::AnimatePhysics);
        for (engine::Rigidbody* body : bodies) {
            SCOPED_TRACE(body->gameObject().name);
            EXPECT_FALSE(body->isKinematic());
            EXPECT_TRUE(body->useGravity());
            EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
        }
        // Compared on the body that was never kinematic: it keeps (1, 2, 3) when physics is
        // preserved and is brought to rest otherwise.
        EXPECT_EQ(bodies[1]->velocity(), c.preservePhysics ? Vector3(1, 2, 3) : Vector3());
    }
}

TEST(PathSpawner, AMissingPathOrTemplateIsLoggedAndSpawnsNothing) {
    struct Case {
        bool path;
        bool objectTemplate;
        std::vector<std::string> errors;
    };
    // The last case lacks both and expects two errors, so the spawner must not stop checking after
    // the first one.
    const Case cases[] = {
        {false, true, {"Error::Path is null"}},
        {true, false, {"Error::Object template is null"}},
        {false, false, {"Error::Path is null", "Error::Object template is null"}},
    };
    for (const Case& c : cases) {
        World world;
        engine::Templates::Register("PathSpawnerTestBox",
                                    [](engine::GameObject& root) { root.name = "Spawned"; });
        engine::GameObject& go = engine::GameObject::Create("Spawner");
        if (c.path) go.AddComponent<engine::SmoothPathComponent>();
        // Off while the spawner is configured: with onAwake set it spawns as it wakes, and it
        // would otherwise wake before its template is known.
        go.SetActive(false);
        auto& spawner = go.AddComponent<Orvo::Game::PathSpawner>();
        spawner.onAwake = true;
        if (c.objectTemplate) spawner.objectTemplate = "PathSpawnerTestBox";
        go.SetActive(true);
        for (const std::string& error : c.errors)
            EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, error)) << error;
        // Besides the expected messages being present, their number must match, so an extra error
        // fails the case.
        EXPECT_EQ(world.CountLogs(engine::LogType::Error), static_cast<int>(c.errors.size()));
        EXPECT_EQ(engine::GameObject::Find("Spawned"), nullptr);
    }
}

TEST(PathSpawner, PlacesAnUnparentedCopyAtItsShareOfThePathTurnedAlongIt) {
    World world;
    engine::Templates::Register("PathSpawnerTestBox",
                                [](engine::GameObject& root) { root.name = "Spawned"; });
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    holder.transform().SetPosition({0, 5, 0});
    engine::GameObject& go = engine::GameObject::Create("Spawner", &holder.transform());
    go.SetActive(false);
    // The path sits on a child, where the spawner finds it at its wake.
    auto& path = engine::GameObject::Create("Rail", &go.transform())
                     .AddComponent<engine::SmoothPathComponent>();
    path.SetWaypoints({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}});
    auto& spawner = go.AddComponent<Orvo::Game::PathSpawner>();
    spawner.objectTemplate = "PathSpawnerTestBox";
    // A quarter of the 20 unit path is 5 units along x. The holder raises everything below it by
    // 5, so the copy belongs at (5, 5, 0) in world space; (5, 0, 0) would mean that the parent
    // transform was ignored.
    spawner.pathPercent = 0.25f;
    go.SetActive(true);
    EXPECT_EQ(engine::GameObject::Find("Spawned"), nullptr);  // not on awake
    spawner.SpawnObject();
    engine::GameObject* copy = engine::GameObject::Find("Spawned");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), nullptr);
    const Vector3 at = copy->transform().position();
    EXPECT_NEAR((at - Vector3{5, 5, 0}).Magnitude(), 0, 1e-3f);
    // The path runs along x, so the copy's forward axis has to point that way too.
    const Vector3 forward = copy->transform().rotation() * Vector3::forward();
    EXPECT_NEAR((forward - Vector3{1, 0, 0}).Magnitude(), 0, 1e-3f);
}

TEST(SpawnZone, PointsFillTheUnitCubeAndSphereInWorldSpace) {
    World world;
    // A fixed seed gives the same samples on each run, so the statistical limits below do not fail
    // at random.
    engine::Random::InitState(7);
    auto place = [](engine::GameObject& go) {
        go.transform().SetPosition({5, 1, -2});
        go.transform().SetEulerAngles({0, 30, 0});
        go.transform().SetLocalScale({2, 3, 4});
    };
    engine::GameObject& pointObject = engine::GameObject::Create("Point");
    place(pointObject);
    // The plain zone has no extent: it gives its own position exactly, whatever its rotation and
    // scale.
    EXPECT_EQ(pointObject.AddComponent<SpawnZone>().SpawnPoint(), Vector3(5, 1, -2));

    engine::GameObject& cubeObject = engine::GameObject::Create("Cube");
    place(cubeObject);
    // Held as the base type, so the calls below also show that SpawnPoint is resolved to the
    // derived zone.
    const SpawnZone& cube = cubeObject.AddComponent<CubeSpawnZone>();
    engine::GameObject& sphereObject = engine::GameObject::Create("Sphere");
    place(sphereObject);
    const SpawnZone& sphere = sphereObject.AddComponent<SphereSpawnZone>();
    // Both start outside the cube on the wrong side, low above 0.5 and high below -0.5, so the
    // first sample replaces them.
    Vector3 low{1, 1, 1}, high{-1, -1, -1};
    float farthest = 0;
    int upperHalf = 0;
    constexpr int kSamples = 4000;
    for (int i = 0; i < kSamples; ++i) {
        // Going back to local space undoes the position, rotation and scale, so the limits are
        // those of the unit shapes: half an edge of 0.5 for the cube and a radius of 1 for the
        // sphere. The small margin absorbs float rounding.
        const Vector3 inCube = cubeObject.transform().InverseTransformPoint(cube.SpawnPoint());
        for (float v : {inCube.x, inCube.y, inCube.z})
            ASSERT_LE(std::abs(v), 0.5f + 1e-4f);
        low = Vector3::Min(low, inCube);
        high = Vector3::Max(high, inCube);
        const Vector3 inSphere =
            sphereObject.transform().InverseTransformPoint(sphere.SpawnPoint());
        ASSERT_LE(inSphere.Magnitude(), 1 + 1e-4f);
        farthest = std::max(farthest, inSphere.Magnitude());
        if (inSphere.Magnitude() > std::cbrt(0.5f)) ++upperHalf;
    }
    // The whole cube is reached, and the sphere uniformly: half its volume lies beyond the
    // radius cbrt(1/2).
    for (float v : {low.x, low.y, low.z})
        EXPECT_LT(v, -0.48f);
    for (float v : {high.x, high.y, high.z})
        EXPECT_GT(v, 0.48f);
    EXPECT_GT(farthest, 0.97f);
    // The radius cbrt(1/2) is about 0.794. Drawing the radius evenly would put just 0.206 of the
    // points beyond it, far outside the tolerance, while for a uniform sphere 0.04 is about five
    // standard deviations at 4000 samples.
    EXPECT_NEAR(static_cast<float>(upperHalf) / kSamples, 0.5f, 0.04f);
}

TEST(ParticleSystemCallback, RaisesWhenItsSystemStopsWithTheCallbackAction) {
    // The callback added before and after its particle system.
    for (bool callbackFirst : {true, false}) {
        SCOPED_TRACE(callbackFirst);
        World world;
        engine::GameObject& go = engine::GameObject::Create("Sparks");
        ParticleSystemCallback* callback = nullptr;
        if (callbackFirst) callback = &go.AddComponent<ParticleSystemCallback>();
        engine::ParticleSystem& system = QuietSystem(go);
        system.main.stopAction = engine::ParticleSystemStopAction::Callback;
        if (!callbackFirst) callback = &go.AddComponent<ParticleSystemCallback>();
        int stopped = 0;
        engine::Subscription listener =
            callback->_OnParticleSystemStopped.AddListener([&] { ++stopped; });
        world.Step();
        system.Play();
        system.Emit(3);
        system.Stop();
        // Stop ends the emission but leaves the three particles to live out their second. After
        // 0.5 s they are still there and nothing is raised; after 1.5 s they are gone and the
        // event has come once.
        world.Seconds(0.5f);
        EXPECT_EQ(stopped, 0);  // its particles still live
        world.Seconds(1);
        EXPECT_EQ(stopped, 1);
        // Disabled, it stays silent.
        callback->SetEnabled(false);
        system.Play();
        // Clearing leaves no particles to wait for, so a callback that still listened would be
        // raised within the next few frames.
        system.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        world.Frames(3);
        EXPECT_EQ(stopped, 1);
    }
}

TEST(PlayFXEvent, PlaysTheEntryAtTheIndexWithItsChildren) {
    World world;
    engine::GameObject& go = engine::GameObject::Create("Body");
    auto& fx = go.AddComponent<PlayFXEvent>();
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"Dust", "Sparks", "Gone"}) {
        engine::GameObject& holder = engine::GameObject::Create(name, &go.transform());
        systems.push_back(&QuietSystem(holder));
        fx.FX.emplace_back(systems.back());
    }
    engine::GameObject& child = engine::GameObject::Create("Embers", &systems[1]->transform());
    engine::ParticleSystem& embers = QuietSystem(child);
    // Its entry stays in FX, so index 2 is within the list but refers to a destroyed system. The
    // raw pointer in systems dangles from here on and is left out of the checks.
    engine::Destroy(&systems[2]->gameObject());
    world.Step();
    // Covers an index below the list, the destroyed entry and an index just past the three
    // entries; none of them may start anything.
    for (int index : {-1, 2, 3})
        fx.playFX(index);
    for (engine::ParticleSystem* system : {systems[0], systems[1], &embers})
        EXPECT_FALSE(system->isPlaying());
    fx.playFX(1);
    // Playing reaches down to the children of the chosen entry, not across to its siblings.
    EXPECT_FALSE(systems[0]->isPlaying());
    EXPECT_TRUE(systems[1]->isPlaying());
    EXPECT_TRUE(embers.isPlaying());
}

TEST(SliceableSpawner, HidesItsSliceablesFromItsWakeUntilTriggered) {
    World world;
    std::vector<Orvo::Game::SliceableObject*> crates;
    // Seen from the spawner at x = 1, the crates are 1, 2 and 19 units away, so the first two fall
    // into the area and the third does not.
    for (float x : {0.0f, 3.0f, 20.0f}) {
        Orvo::Game::DamageableSliceable& target = slicetest::MakeTarget({x, 0, 0});
        crates.push_back(target.GetComponent<Orvo::Game::SliceableObject>());
    }
    engine::GameObject& go = engine::GameObject::Create("Spawner");
    go.transform().SetPosition({1, 0, 0});
    auto& area = go.AddComponent<Orvo::Utils::Area>();
    area.size = {6, 2, 2};
    engine::GameObject& puff = engine::GameObject::Create("Puff", &go.transform());
    engine::ParticleSystem& particles = QuietSystem(puff);
    // The list must be filled before the spawner wakes, because waking is what hides the crates on
    // it.
    go.SetActive(false);
    auto& spawner = go.AddComponent<Orvo::Game::SliceableSpawner>();
    spawner.area = &area;
    spawner.spawnParticles = &particles;
    spawner.CacheSliceables();
    ASSERT_EQ(spawner.sliceables.size(), 2u);  // the crate 20 units away is outside
    EXPECT_EQ(spawner.sliceables[0], crates[0]);
    EXPECT_EQ(spawner.sliceables[1], crates[1]);
    go.SetActive(true);
    // The list of spawners is static and outlives a World, so a spawner has to enter it on waking
    // and leave it when destroyed, as the last check confirms.
    ASSERT_EQ(Orvo::Game::SliceableSpawner::AllSpawners().size(), 1u);
    EXPECT_FALSE(crates[0]->gameObject().activeSelf());
    EXPECT_FALSE(crates[1]->gameObject().activeSelf());
    EXPECT_TRUE(crates[2]->gameObject().activeSelf());
    // The crate remains in the spawner's list as a stale entry when Trigger runs.
    engine::Destroy(&crates[1]->gameObject());
    world.Step();
    EXPECT_FALSE(particles.isPlaying());
    spawner.Trigger();  // the destroyed crate is skipped
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_TRUE(crates[0]->gameObject().activeSelf());
    // Hides the crates again after a trigger, so the spawner can be used more than once.
    spawner.Initialise();
    EXPECT_FALSE(crates[0]->gameObject().activeSelf());
    // An area of zero size holds nothing, and caching again replaces the old list instead of
    // adding to it.
    area.size = {};
    spawner.CacheSliceables();
    EXPECT_TRUE(spawner.sliceables.empty());
    engine::Destroy(&go);
    world.Step();
    EXPECT_TRUE(Orvo::Game::SliceableSpawner::AllSpawners().empty());
}
