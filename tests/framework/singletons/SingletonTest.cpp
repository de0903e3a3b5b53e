/*
 * Runs singleton components, the main-thread action queue and the Core debug switches in small
 * worlds whose frames advance by Step or LoadScene. When two singletons of a class wake, the first
 * becomes the instance and the second goes with its whole object. Queued actions are run in order
 * during a frame, on the thread that steps the world. The counters of the helper components are
 * static and outlive a World, so a test that reads them resets them first.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/testing/World.h"
#include "framework/singletons/Core.h"
#include "framework/singletons/MainThreadDispatcher.h"

using namespace engine;
using Brightforge::Utils::MainThreadDispatcher;
using Brightforge::Utils::SingletonComponent;
using engine::testing::World;

namespace {

struct Manager : SingletonComponent<Manager> {
    static inline int inits = 0;
    void Init() override { ++inits; }
};

struct Sidekick : Behaviour {
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

}  // namespace

TEST(SingletonComponent, FirstToWakeWinsDuplicateObjectDestroyedWithItsComponents) {
    World world;
    Manager::inits = 0;
    Sidekick::awakes = 0;
    EXPECT_EQ(Manager::Instance(), nullptr);  // never created on demand
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> second;
    world.Build([&] {
        GameObject::Create("First").AddComponent<Manager>();
        GameObject& dup = GameObject::Create("Second");
        dup.AddComponent<Manager>();
        dup.AddComponent<Sidekick>();
        second = &dup;
    });
    EXPECT_EQ(Manager::inits, 1);
    // The sidekick sits on the duplicate's object, which is given up before its turn to wake
    // comes.
    EXPECT_EQ(Sidekick::awakes, 0);
    world.Step();
    EXPECT_FALSE(second);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->name(), "First");
    EXPECT_EQ(world.Logs().size(), 0u);  // removed silently
}

TEST(SingletonComponent, SurvivalDependsOnRootAndSetting) {
    SceneManager::Register("SingletonScene", [] {
        GameObject& parent = GameObject::Create("Parent");
        // A manager below a parent is not kept across a scene change although its setting is
        // unchanged; the second scene has one at the root with the setting off. Both go with their
        // scene.
        GameObject::Create("Nested", &parent.transform()).AddComponent<Manager>();
    });
    SceneManager::Register("SingletonSceneOff", [] {
        GameObject& go = GameObject::Create("Off");
        Manager& m = go.AddComponent<Manager>();
        m.dontDestroyOnLoad = false;
    });
    SceneManager::Register("Empty", [] {});
    World world;
    world.LoadScene("SingletonScene");
    ASSERT_NE(Manager::Instance(), nullptr);
    world.LoadScene("Empty");
    EXPECT_EQ(Manager::Instance(), nullptr);
    world.LoadScene("SingletonSceneOff");
    Ref<Manager> off = Manager::Instance();
    ASSERT_TRUE(off);
    // The old copy has to be gone before the new one wakes, or the new one would be removed as a
    // duplicate.
    world.LoadScene("SingletonSceneOff");  // the next scene's copy becomes the instance
    EXPECT_FALSE(off);
    EXPECT_NE(Manager::Instance(), nullptr);
}

TEST(MainThreadDispatcher, DrainsInOrderActionsQueuedDuringDrainRunSameFrame) {
    World world;
    auto& d = GameObject::Create("Dispatcher").AddComponent<MainThreadDispatcher>();
    std::vector<int> order;
    d.QueueAction([&] {
        order.push_back(1);
        // Queued while action 1 runs, so it lands behind action 2, and the same Step still reaches
        // it.
        d.QueueAction([&] { order.push_back(3); });
    });
    d.QueueAction(nullptr);  // skipped
    d.QueueAction([&] { order.push_back(2); });
    world.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadDispatcher, FailureEndsThisFramesDrain) {
    World world;
    auto& d = GameObject::Create("Dispatcher").AddComponent<MainThreadDispatcher>();
    int ran = 0;
    d.QueueAction([] { throw std::runtime_error("action failed"); });
    d.QueueAction([&] { ++ran; });
    // The exception is logged and ends the drain. The failed action is dropped and the rest stays
    // queued, so the next Step runs the second one.
    world.Step();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(world.ExpectLog(LogType::Exception, "action failed"));
    world.Step();
    EXPECT_EQ(ran, 1);
}

TEST(MainThreadDispatcher, WorkerThreadActionsNeitherLostNorRepeated) {
    World world;
    auto& d = GameObject::Create("Dispatcher").AddComponent<MainThreadDispatcher>();
    std::atomic<bool> done{false};
    // A plain int is enough: the worker only queues, and the increments run inside Step on this
    // thread.
    int count = 0;
    std::thread worker([&] {
        for (int i = 0; i < 5000; ++i)
            d.QueueAction([&] { ++count; });
        done = true;
    });
    while (!done)
        world.Step();
    worker.join();
    // The worker may queue its last actions after a drain and set done before the loop looks
    // again, so one more Step collects them.
    world.Step();
    EXPECT_EQ(count, 5000);
}

TEST(Core, DevHacksOnlyInDevelopmentBuilds) {
    // Both the development build and the setting are needed; either one alone leaves the hacks
    // off.
    struct Case {
        bool development;
        bool configured;
        bool expected;
    } cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    for (auto& c : cases) {
        World world;
        Application::SetDevelopmentBuild(c.development);
        Core* core = nullptr;
        world.Build([&] {
            core = &GameObject::Create("Core").AddComponent<Core>();
            core->isDevHacksEnabled = c.configured;
        });
        EXPECT_EQ(core->IsDevHacksEnabled(), c.expected);
        EXPECT_FALSE(core->IsDebugging());
        // Debugging depends on the level and not on the hacks: it turns on in all three cases.
        core->debugLevel = DebugLevel::ErrorsOnly;
        EXPECT_TRUE(core->IsDebugging());
    }
}
