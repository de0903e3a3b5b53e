/*
 * Checks scene loading, templates, transforms, frame time and references that notice destruction.
 * Scenes and templates are builder functions registered by name, which run when the scene is
 * loaded or the template instantiated. SceneManager loads and unloads, like Destroy, are queued,
 * so the tests step a frame before they look at the result. DestroyImmediate and the World's own
 * LoadScene need no such step.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

struct Marker : Behaviour {
    int value = 0;
};

void RegisterScenes() {
    SceneManager::Register("SceneA", [] {
        GameObject::Create("Keeper").AddComponent<Marker>().value = 1;
        GameObject::Create("Local").AddComponent<Marker>().value = 2;
    });
    SceneManager::Register("SceneB", [] { GameObject::Create("FromB"); });
    Templates::Register("Crate", [](GameObject& root) {
        root.tag = "Crate";
        // Passing the root's transform makes the lid a child, so it is found through the crate
        // that Instantiate returns.
        GameObject& lid = GameObject::Create("Lid", &root.transform());
        lid.AddComponent<Marker>().value = 7;
    });
}

}  // namespace

TEST(Scene, SingleLoadReplacesAtEndOfFrameAndPersistentObjectsSurvive) {
    RegisterScenes();
    World world;
    world.LoadScene("SceneA");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneA");
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    DontDestroyOnLoad(*keeper);
    // A Ref turns false once its object is destroyed, whereas a raw pointer would be left dangling
    // and could not be tested.
    Ref<GameObject> local = GameObject::Find("Local");
    SceneManager::LoadScene("SceneB");
    EXPECT_TRUE(local);  // replaced at the end of the frame
    world.Step();
    EXPECT_FALSE(local);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("FromB"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneB");
    // The one root is "FromB": the persistent keeper still exists but is not counted in the new
    // scene.
    EXPECT_EQ(SceneManager::GetRootGameObjects(SceneManager::GetActiveScene()).size(), 1u);
}

TEST(Scene, UnknownSceneIsAnError) {
    World world;
    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Nowhere"));
}

TEST(Scene, TemplatesInstantiateWokenUnderParentAndClone) {
    RegisterScenes();
    World world;
    GameObject& parent = GameObject::Create("Parent");
    GameObject* crate = Instantiate("Crate", &parent.transform());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->transform().parent(), &parent.transform());
    EXPECT_EQ(crate->tag, "Crate");
    Marker* lid = crate->GetComponentInChildren<Marker>();
    ASSERT_NE(lid, nullptr);
    EXPECT_TRUE(lid->IsAwoken());
    EXPECT_EQ(lid->value, 7);
    GameObject* clone = Instantiate(*crate);
    ASSERT_NE(clone, nullptr);
    // The clone is made from an object, not from a name, yet it keeps the name of the template
    // behind it.
    EXPECT_EQ(clone->templateName(), "Crate");
    EXPECT_EQ(Instantiate("Missing"), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Missing"));
}

TEST(Transform, WorldValuesFollowParentsAndReparentKeepsWorld) {
    World world;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    a.transform().SetPosition({1, 0, 0});
    a.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    a.transform().SetLocalScale({2, 2, 2});
    // With false, B keeps its local values, so its local scale of 1 becomes 2 in the world. The
    // calls without the flag keep the world values instead.
    b.transform().SetParent(&a.transform(), false);
    b.transform().SetLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about Y to (2, 0, 0)
    // and moved by A's position to (3, 0, 0).
    EXPECT_TRUE(b.transform().position() == Vector3(3, 0, 0));
    b.transform().SetParent(nullptr);
    EXPECT_TRUE(b.transform().position() == Vector3(3, 0, 0));
    EXPECT_TRUE(b.transform().lossyScale() == Vector3(2, 2, 2));
    b.transform().SetParent(&a.transform());
    EXPECT_TRUE(b.transform().position() == Vector3(3, 0, 0));
    a.transform().SetParent(&b.transform());  // a cycle is refused
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "descendant"));
    // The refused call must leave the hierarchy as it was, with B still under A.
    EXPECT_EQ(a.transform().Find("B"), &b.transform());
}

TEST(Transform, SiblingOrder) {
    World world;
    GameObject& p = GameObject::Create("P");
    GameObject& x = GameObject::Create("X", &p.transform());
    GameObject& y = GameObject::Create("Y", &p.transform());
    // Y moves to index 0 and pushes X from 0 to 1.
    y.transform().SetAsFirstSibling();
    EXPECT_EQ(p.transform().GetChild(0), &y.transform());
    EXPECT_EQ(x.transform().GetSiblingIndex(), 1);
    Destroy(&y);
    world.Step();
    EXPECT_EQ(p.transform().childCount(), 1);
}

TEST(Time, ScaledUnscaledAndFixedSteps) {
    struct FixedCounter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    World world;
    auto& counter = GameObject::Create("F").AddComponent<FixedCounter>();
    world.Frames(50, 0.02f);
    EXPECT_EQ(Time::frameCount(), 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4);
    EXPECT_EQ(counter.fixed, 50);  // started in the first frame, one 0.02 s step per frame
    Time::SetTimeScale(0.5f);
    world.Step(0.1f);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
    // After 50 full-speed frames and one of 0.1 s at half scale, unscaled time is 1.1 and scaled
    // time 1.05.
    EXPECT_NEAR(Time::unscaledTime() - Time::time(), 0.05f, 1e-4);
}

TEST(Time, SmoothedFrameTimeFollowsTheFrameTimeWithoutJumps) {
    World world;
    world.Step(0.05f);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.05f);  // starts from the first frame
    world.Step(0.25f);
    EXPECT_GT(Time::smoothDeltaTime(), 0.05f);
    // The limit of 0.1 allows the average to cover at most a quarter of the gap from 0.05 to 0.25
    // in one frame.
    EXPECT_LT(Time::smoothDeltaTime(), 0.1f);  // one slow frame moves it only part way
    world.Frames(100, 0.01f);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.01f, 1e-5);
    Time::SetTimeScale(0);
    world.Frames(100, 0.01f);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0, 1e-6);  // scaled, like deltaTime
}

TEST(Ref, ReadsEmptyAfterDestructionAndNeverMatchesReusedSlot) {
    World world;
    GameObject& a = GameObject::Create("A");
    Ref<GameObject> ra = &a;
    // A Ref to a component must read empty as well when the object that holds it is destroyed.
    Ref<Transform> rt = &a.transform();
    DestroyImmediate(&a);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rt);
    EXPECT_TRUE(ra == nullptr);
    GameObject& b = GameObject::Create("B");  // may reuse the slot
    // If B took over A's slot, the slot's position alone would match, so the old Ref must tell the
    // two occupants apart.
    EXPECT_FALSE(ra);
    EXPECT_TRUE(Ref<GameObject>(&b));
}

TEST(Scene, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsObjects) {
    RegisterScenes();
    World world;
    world.LoadScene("SceneA");
    SceneManager::LoadScene("SceneB", LoadSceneMode::Additive);
    world.Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneA");
    Ref<GameObject> fromB = GameObject::Find("FromB");
    ASSERT_TRUE(fromB);
    int events = 0;
    // The subscription is held in a local so that it stays in place through the step. Events for
    // other scenes add nothing to the count.
    auto unloaded = SceneManager::sceneUnloaded.Subscribe(
        [&](const Scene& s) { events += s.name == "SceneB" ? 1 : 0; });
    SceneManager::UnloadScene(SceneManager::GetSceneByName("SceneB"));
    world.Step();
    EXPECT_FALSE(fromB);
    // An object of the remaining scene must survive the unload.
    EXPECT_NE(GameObject::Find("Local"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(events, 1);
}
