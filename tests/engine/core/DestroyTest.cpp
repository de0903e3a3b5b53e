/*
 * Checks what destruction leaves behind when callbacks change the scene while it is under way, by
 * moving or making children, destroying relatives or spawning roots as a scene unloads. A test
 * hangs lambdas on Hooks components, then lets the engine call them through World::Step or
 * DestroyImmediate. Destroy marks its target and a later Step removes it, whereas DestroyImmediate
 * finishes before it returns. What survived is judged by weak Refs, root names, Find and call
 * counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// Runs the given actions from its own hooks.
struct Hooks : Behaviour {
    std::function<void()> update, lateUpdate, fixedUpdate, onDisable, onDestroy;
    void Update() override { Run(update); }
    void LateUpdate() override { Run(lateUpdate); }
    void FixedUpdate() override { Run(fixedUpdate); }
    void OnDisable() override { Run(onDisable); }
    void OnDestroy() override { Run(onDestroy); }
    static void Run(const std::function<void()>& f) {
        // Hooks left unset hold an empty std::function, and calling one would throw
        // std::bad_function_call.
        if (f) f();
    }
};

// Covers the active scene only and keeps the order the manager returns, so comparing against it
// also pins the order of the roots.
std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* go : SceneManager::GetRootGameObjects(SceneManager::GetActiveScene()))
        names.push_back(go->name);
    return names;
}

}  // namespace

TEST(Destroy, ChildrenMovedOrMadeByTheDyingObjectsCallbacksGoWithIt) {
    enum class Move { ToRoot, UnderSurvivor, NewChild, NewGrandchild };
    for (bool inDestroy : {false, true}) {
        for (bool immediate : {false, true}) {
            for (Move move :
                 {Move::ToRoot, Move::UnderSurvivor, Move::NewChild, Move::NewGrandchild}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(move)) +
                             (inDestroy ? " OnDestroy" : " OnDisable") +
                             (immediate ? " immediate" : " end of frame"));
                World world;
                GameObject& survivor = GameObject::Create("Survivor");
                GameObject& parent = GameObject::Create("Parent");
                GameObject& child = GameObject::Create("Child", &parent.transform());
                // The Refs turn false once their object is gone; made stays null for the two moves
                // that create nothing, so its check matters for NewChild and NewGrandchild.
                Ref<GameObject> childRef = &child, made;
                // The conditional expression yields the member itself, so one assignment fills
                // either onDestroy or onDisable. Capturing by reference works because the callback
                // runs before this iteration's locals go.
                auto& hooks = parent.AddComponent<Hooks>();
                (inDestroy ? hooks.onDestroy : hooks.onDisable) = [&] {
                    if (move == Move::ToRoot) child.transform().SetParent(nullptr);
                    if (move == Move::UnderSurvivor)
                        child.transform().SetParent(&survivor.transform());
                    if (move == Move::NewChild)
                        made = &GameObject::Create("Made", &parent.transform());
                    if (move == Move::NewGrandchild)
                        made = &GameObject::Create("Made", &child.transform());
                };
                if (immediate)
                    DestroyImmediate(&parent);
                else
                    Destroy(&parent);
                world.Step();
                EXPECT_FALSE(childRef);
                EXPECT_FALSE(made);
                // A child that escaped through ToRoot would show up here as a second root, and one
                // that escaped through UnderSurvivor in the child count below.
                EXPECT_EQ(RootNames(), std::vector<std::string>{"Survivor"});
                EXPECT_EQ(survivor.transform().childCount(), 0);
                EXPECT_EQ(GameObject::Find("Made"), nullptr);
            }
        }
    }
}

TEST(Destroy, AnObjectMadeUnderADyingParentDoesNotWake) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<Hooks>().onDestroy = [&] {
        AddProbe(GameObject::Create("Late", &parent.transform()), log, "late");
    };
    Destroy(&parent);
    world.Step();
    // A probe that wakes logs Awake and OnEnable, so an empty log shows that Late came and went
    // without either.
    EXPECT_TRUE(log.entries.empty());
}

TEST(Destroy, AnAncestorDestroyedFromADescendantsCallbackTakesBoth) {
    World world;
    GameObject& top = GameObject::Create("Top");
    GameObject& middle = GameObject::Create("Middle", &top.transform());
    GameObject& leaf = GameObject::Create("Leaf", &middle.transform());
    Ref<GameObject> refs[] = {&top, &middle, &leaf};
    // Teardown nests here: destroying middle runs leaf's OnDestroy, which destroys top, the
    // ancestor of the subtree already being torn down. All three must be gone when the outer call
    // returns, with no Step to finish the work.
    leaf.AddComponent<Hooks>().onDestroy = [&] { DestroyImmediate(&top); };
    DestroyImmediate(&middle);
    for (auto& r : refs)
        EXPECT_FALSE(r);
    EXPECT_TRUE(RootNames().empty());
}

TEST(Destroy, QueriesSkipAMarkedObjectAndItsWholeSubtree) {
    ProbeLog log;  // outlives the world: teardown still reports to it
    World world;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    GameObject& grandchild = GameObject::Create("Grandchild", &child.transform());
    child.tag = grandchild.tag = "Marked";
    AddProbe(grandchild, log, "g");
    // No Step follows, so the objects are marked but not yet removed; the queries must hide the
    // child and grandchild although Destroy named just the parent.
    Destroy(&parent);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::Find("Grandchild"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Marked"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Marked").empty());
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Probe>(true).empty());
}

// Each hook kind mutates the world in each way; every other component still runs its hook
// exactly once in that pass, and a component deleted meanwhile never runs again.
TEST(Destroy, MutationsInsideEveryHookKeepTheWalkWhole) {
    enum class Hook { Fixed, Update, Late };
    enum class Act { DestroyNextNow, AddComponent, DestroySelf, DeactivateNext, MakeObject };
    for (Hook hook : {Hook::Fixed, Hook::Update, Hook::Late}) {
        for (Act act : {Act::DestroyNextNow, Act::AddComponent, Act::DestroySelf,
                        Act::DeactivateNext, Act::MakeObject}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(hook)) + "/" +
                         std::to_string(static_cast<int>(act)));
            World world;
            // calls[i] counts the hook under test on object i. The lambdas are set after the first
            // Step, so the starting frame is not counted.
            std::vector<int> calls(4, 0);
            std::vector<GameObject*> objects;
            std::vector<Hooks*> hooks;
            for (int i = 0; i < 4; ++i) {
                objects.push_back(&GameObject::Create("O" + std::to_string(i)));
                hooks.push_back(&objects.back()->AddComponent<Hooks>());
            }
            world.Step();  // started
            bool acted = false;
            for (int i = 0; i < 4; ++i) {
                auto body = [&, i] {
                    ++calls[i];
                    // Only object 1 acts, and once, so objects 2 and 3 are still ahead in the walk
                    // when the change happens.
                    if (i != 1 || acted) return;
                    acted = true;
                    if (act == Act::DestroyNextNow) DestroyImmediate(objects[2]);
                    if (act == Act::AddComponent) objects[3]->AddComponent<Hooks>();
                    if (act == Act::DestroySelf) Destroy(objects[1]);
                    if (act == Act::DeactivateNext) objects[2]->SetActive(false);
                    // 64 additions are enough to make a typical vector reallocate, which would
                    // break a walk that kept an iterator or reference into it.
                    if (act == Act::MakeObject)
                        for (int k = 0; k < 64; ++k)
                            GameObject::Create("Extra").AddComponent<Hooks>();
                };
                (hook == Hook::Fixed    ? hooks[i]->fixedUpdate
                 : hook == Hook::Update ? hooks[i]->update
                                        : hooks[i]->lateUpdate) = body;
            }
            world.Step(0.02f);
            bool skipped = act == Act::DestroyNextNow || act == Act::DeactivateNext;
            // Destroying or deactivating object 2 ahead of its turn gives {1, 1, 0, 1};
            // DestroySelf still gives {1, 1, 1, 1}, as the mark takes effect at the end of the
            // frame.
            EXPECT_EQ(calls, (std::vector<int>{1, 1, skipped ? 0 : 1, 1}));
            world.Step(0.02f);
            EXPECT_EQ(calls[1], act == Act::DestroySelf ? 1 : 2);
            EXPECT_EQ(calls[2], skipped ? 0 : 2);
            EXPECT_EQ(calls[3], 2);
        }
    }
}

TEST(Destroy, RootsMadeWhileASceneUnloadsJoinTheSceneActiveAfterwards) {
    SceneManager::Register("UnloadSpawnsA", [] {
        GameObject::Create("Dying").AddComponent<Hooks>().onDestroy = [] {
            GameObject::Create("Spawned");
        };
    });
    SceneManager::Register("UnloadSpawnsB", [] { GameObject::Create("FromB"); });
    for (bool single : {true, false}) {
        SCOPED_TRACE(single ? "single load" : "unload");
        World world;
        world.LoadScene("UnloadSpawnsA");
        Scene a = SceneManager::GetActiveScene();
        if (single) {
            SceneManager::LoadScene("UnloadSpawnsB");
        } else {
            // B has to be loaded by a Step before A is unloaded, so that a scene remains to become
            // active.
            SceneManager::LoadScene("UnloadSpawnsB", LoadSceneMode::Additive);
            world.Step();
            SceneManager::UnloadScene(a);
        }
        world.Step();
        Scene active = SceneManager::GetActiveScene();
        EXPECT_EQ(active.name, "UnloadSpawnsB");
        GameObject* spawned = GameObject::Find("Spawned");
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(spawned->sceneHandle(), active.handle);
        // The order shows when A was torn down: a single load runs Dying's OnDestroy before B is
        // built, so Spawned comes first, while the additive path has FromB in place before A
        // unloads.
        EXPECT_EQ(RootNames(), (std::vector<std::string>{single ? "Spawned" : "FromB",
                                                         single ? "FromB" : "Spawned"}));
    }
}
