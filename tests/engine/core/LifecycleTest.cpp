/*
 * Checks the order in which components receive their hooks, by comparing the entries that probes
 * write to a ProbeLog. A component added to an active object gets Awake and OnEnable at once, or
 * when World::Build finishes if it was added inside one; Start, Update and LateUpdate come with
 * the following Step. Removal asked for by Destroy is carried out at the end of a Step. Some tests
 * clear the log after setup, so that only later entries are compared.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Application.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using Entries = std::vector<std::string>;

TEST(Lifecycle, AwakeEnableThenStartNextFrameThenUpdates) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& go = GameObject::Create("A");
    AddProbe(go, log, "a");
    EXPECT_EQ(log.entries, (Entries{"a.Awake", "a.OnEnable"}));
    world.Step();
    EXPECT_EQ(log.entries,
              (Entries{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& go = GameObject::Create("A");
    go.SetActive(false);
    AddProbe(go, log, "a");
    world.Frames(2);
    EXPECT_TRUE(log.entries.empty());
    go.SetActive(true);
    EXPECT_EQ(log.entries, (Entries{"a.Awake", "a.OnEnable"}));
    // Awake belongs to the first activation only; turning the object off and on again repeats just
    // OnDisable and OnEnable.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(log.entries, (Entries{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST(Lifecycle, ChildOfInactiveParentFollowsHierarchy) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform());
    AddProbe(child, log, "c");
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched by the parent. Its state in the hierarchy depends on both,
    // which is why the child's probe still sees OnDisable.
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(log.entries, (Entries{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Lifecycle, ExecutionOrderThenCreationOrderOnBuild) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    world.Build([&] {
        GameObject& a = GameObject::Create("A");
        GameObject& b = GameObject::Create("B");
        // late is added first but wakes last: order -10 comes before 0 and 10, and the tie between
        // mid1 and mid2 falls to creation order, even across objects.
        AddProbe(a, log, "late", 10);
        AddProbe(b, log, "early", -10);
        AddProbe(a, log, "mid1", 0);
        AddProbe(b, log, "mid2", 0);
    });
    EXPECT_EQ(log.entries, (Entries{"early.Awake", "early.OnEnable", "mid1.Awake", "mid1.OnEnable",
                                    "mid2.Awake", "mid2.OnEnable", "late.Awake", "late.OnEnable"}));
    log.entries.clear();
    world.Step();
    EXPECT_EQ(log.entries[0], "early.Start");
    EXPECT_EQ(log.entries[1], "mid1.Start");
    EXPECT_EQ(log.entries[2], "mid2.Start");
    EXPECT_EQ(log.entries[3], "late.Start");
    // Four Starts fill entries 0 to 3, so all four probes have started before the first Update.
    EXPECT_EQ(log.entries[4], "early.Update");
}

TEST(Lifecycle, DisableBehaviourSkipsUpdatesAndStartWaitsForEnable) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& go = GameObject::Create("A");
    Probe& p = AddProbe(go, log, "a");
    // Disabled before its first frame, the probe has not started yet; two frames pass it by, and
    // Start runs in the first Step after it is enabled again.
    p.SetEnabled(false);
    world.Frames(2);
    EXPECT_EQ(log.entries, (Entries{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    p.SetEnabled(true);
    world.Step();
    EXPECT_EQ(log.entries, (Entries{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                    "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameChildrenFirst) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform());
    AddProbe(parent, log, "p");
    AddProbe(child, log, "c");
    world.Step();
    log.entries.clear();
    Ref<GameObject> ref = &parent;
    Ref<GameObject> childRef = &child;
    Destroy(&parent);
    Destroy(&parent);  // harmless twice
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // The marked objects still get their full frame. OnDisable then runs parent first but
    // OnDestroy child first, so a parent's OnDestroy comes after its child's.
    EXPECT_EQ(log.entries, (Entries{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                                    "p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
}

TEST(Lifecycle, DestroyImmediateAndComponentDestroy) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& go = GameObject::Create("A");
    Probe& a = AddProbe(go, log, "a");
    AddProbe(go, log, "b");
    Ref<Probe> aRef = &a;
    // Only the component goes, and without waiting for a Step; the object and probe b remain.
    DestroyImmediate(&a);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(go.GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(log.entries, (Entries{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.OnDisable",
                                    "a.OnDestroy"}));
}

TEST(Lifecycle, ObjectDestroyedDuringItsWakeStopsOtherComponentsWaking) {
    struct SelfDestroyer : Behaviour {
        void Awake() override { Destroy(&gameObject()); }
    };
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    world.Build([&] {
        GameObject& go = GameObject::Create("Dup");
        // SelfDestroyer is added before the probe so that its Awake runs first. The object is then
        // marked, and the probe gets no Awake and so no OnDestroy either.
        go.AddComponent<SelfDestroyer>();
        AddProbe(go, log, "other");
    });
    world.Step();
    EXPECT_TRUE(log.entries.empty());
}

TEST(Lifecycle, MutationsInsideCallbacksAreLegal) {
    struct Spawner : Behaviour {
        ProbeLog* log = nullptr;
        void Update() override {
            if (spawned) return;
            spawned = true;
            GameObject& go = GameObject::Create("Spawned");
            AddProbe(go, *log, "s");
            Destroy(&gameObject());
        }
        bool spawned = false;
    };
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& go = GameObject::Create("A");
    go.AddComponent<Spawner>().log = &log;
    // Frame one spawns and wakes s, then removes A at its end; frame two starts s, so two frames
    // log just one Update.
    world.Frames(2);
    EXPECT_EQ(log.entries,
              (Entries{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST(Lifecycle, PauseAndQuitReachEveryLiveComponent) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& go = GameObject::Create("A");
    GameObject& other = GameObject::Create("B");
    AddProbe(go, log, "a");
    AddProbe(other, log, "b");
    // An inactive object gets no Start or Update but is still told of pause and quit.
    other.SetActive(false);
    log.entries.clear();
    world.engine().SendApplicationPause(true);
    // Quit does not cut the frame short: the next Step runs it whole and sends the Quit hooks
    // after LateUpdate.
    Application::Quit();
    world.Step();
    EXPECT_EQ(log.entries, (Entries{"a.Pause", "b.Pause", "a.Start", "a.Update", "a.LateUpdate",
                                    "a.Quit", "b.Quit"}));
    EXPECT_TRUE(world.engine().HasQuit());
}

TEST(Lifecycle, ExceptionInHookIsLoggedNotPropagated) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    World world;
    GameObject::Create("A").AddComponent<Thrower>();
    world.Frames(2);
    // Two frames throw twice, so the component keeps updating after an exception and each throw is
    // logged on its own.
    EXPECT_TRUE(world.ExpectLog(LogType::Exception, "boom"));
    EXPECT_TRUE(world.ExpectLog(LogType::Exception, "boom"));
}
