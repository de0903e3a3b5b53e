/*
 * Checks two managers that change scenes: one loads and unloads scenes by name, the other loads
 * levels from the planet library. A load takes effect at the next world step, so the tests first
 * look at what has happened right after the call and then step and look again. Strings gathered in
 * order show which callbacks and events came, and in which scene.
 */
#include <gtest/gtest.h>

#include "FlowTestScene.h"
#include "game/content/PlanetLibraryExtensions.h"

using namespace flowtest;
using engine::LogType;
using engine::SceneManager;
using engine::testing::World;

namespace {

// Scenes "A" and "B" (empty) and the loading managers on a persistent object.
struct LoadingScene {
    // Scene names have to be registered before they can be loaded, so that comes before the load
    // of "A". The subscription captures this, so a LoadingScene must stay where it was
    // constructed.
    explicit LoadingScene(World& world) {
        SceneManager::Register("A", [] { engine::GameObject::Create("InA"); });
        SceneManager::Register("B", [] { engine::GameObject::Create("InB"); });
        SceneManager::Register(kFallback, [] { engine::GameObject::Create("InFallback"); });
        world.LoadScene("A");
        world.Build([&] {
            auto& go = engine::GameObject::Create("Loading");
            scenes = &go.AddComponent<SceneLoadingManager>();
            levels = &go.AddComponent<LevelLoadingManager>();
        });
        loads = SceneLoadingManager::OnSceneLoad.Subscribe(
            [this](const std::string& name) { raised.push_back(name); });
    }
    SceneLoadingManager* scenes = nullptr;
    LevelLoadingManager* levels = nullptr;
    std::vector<std::string> raised;
    engine::Subscription loads;
};

}  // namespace

TEST(SceneLoadingManager, LoadCallsTheContinuationOnceTheSceneHasLoaded) {
    World world;
    LoadingScene s(world);
    std::vector<std::string> calls;
    s.scenes->LoadScene("B", [&](const std::string& name) {
        calls.push_back(name + (SceneManager::GetActiveScene().name == "B" ? " loaded" : " early"));
    });
    // LoadScene only requests the load; the continuation waits for the step that makes "B" the
    // active scene.
    EXPECT_TRUE(calls.empty());
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"B loaded"}));
    EXPECT_EQ(s.raised, (std::vector<std::string>{"B"}));
    // Reloading the active scene gives its name once more; an empty continuation still raises.
    s.scenes->ReloadScene({});
    world.Step();
    EXPECT_EQ(s.raised, (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(calls.size(), 1u);
    // A load nobody started through the manager calls nothing.
    SceneManager::LoadScene("A");
    world.Step();
    EXPECT_EQ(s.raised.size(), 2u);
}

TEST(SceneLoadingManager, TwoLoadsInOneFrameGiveOneCallTheLastOnes) {
    World world;
    LoadingScene s(world);
    std::vector<std::string> calls;
    s.scenes->LoadScene("B", [&](const std::string& n) { calls.push_back("first " + n); });
    // The second request replaces the first one's continuation before the step, so "first" is
    // never recorded and the event is raised for the last scene alone.
    s.scenes->LoadScene(kFallback, [&](const std::string& n) { calls.push_back("second " + n); });
    world.Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{std::string("second ") + kFallback}));
    EXPECT_EQ(s.raised, (std::vector<std::string>{kFallback}));
}

TEST(SceneLoadingManager, AContinuationMayStartTheNextLoad) {
    World world;
    LoadingScene s(world);
    std::vector<std::string> calls;
    // The nested LoadScene stores a new continuation while the old one is still running. A manager
    // that cleared its stored continuation after the call would lose the nested one, and "A" would
    // be missing from the calls.
    s.scenes->LoadScene("B", [&](const std::string& n) {
        calls.push_back(n);
        s.scenes->LoadScene("A", [&](const std::string& m) { calls.push_back(m); });
    });
    world.Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
}

TEST(SceneLoadingManager, UnloadActiveSceneReturnsToTheFallbackWithoutContinuation) {
    World world;
    LoadingScene s(world);
    int calls = 0;
    s.scenes->LoadScene("B", [&](const std::string&) { ++calls; });
    world.Step();
    ASSERT_EQ(calls, 1);
    // The continuation given for "B" was used up by its own load. Going to the fallback must
    // neither run it again nor raise OnSceneLoad.
    s.scenes->UnloadActiveScene(kFallback);
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, kFallback);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.raised, (std::vector<std::string>{"B"}));
}

TEST(SceneLoadingManager, TheLastSceneIsNeverUnloaded) {
    World world;
    LoadingScene s(world);
    // With an unregistered fallback there is nothing to put in the place of "A", so the request
    // ends in an error and "A" stays loaded.
    s.scenes->UnloadActiveScene("NoSuchScene");
    world.Step();
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "'NoSuchScene' is not registered"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    s.scenes->UnloadAllScenes(true);
    world.Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(s.scenes->IsActiveScene("A"));
}

TEST(SceneLoadingManager, UnloadAllScenesKeepsOnlyTheActiveOne) {
    World world;
    LoadingScene s(world);
    // The additive load adds "B" beside "A" and leaves "A" active, so "B" is the one to go.
    SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
    world.Step();
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    s.scenes->UnloadAllScenes(true);
    world.Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
}

TEST(LevelLoadingManager, TryLoadLevelRecordsTheLevelAndCallsBackBeforeTheSceneChanges) {
    World world;
    FlowScene s(world);
    s.Build();
    world.Frames(2);
    auto* planets = s.content->PlanetLibrary();
    // Overall index 4 is the second level of "two": the three levels of "one" take 0-2, and two_1
    // takes 3.
    auto* level = Orvo::Libraries::PlanetLibraryExtensions::GetPlanetLevelData(*planets, 4);
    EXPECT_EQ(s.levels->PlanetLevelIndex(), (engine::Vector2Int{0, 0}));
    std::vector<std::string> seen;
    engine::Subscription raised = LevelLoadingManager::OnLevelLoaded.Subscribe(
        [&](Orvo::Libraries::PlanetLevelData* l) { seen.push_back("raised " + l->Id()); });
    s.levels->TryLoadLevel(level, [&] {
        seen.push_back("called " + s.levels->CurrentLevelData()->Id() + " in " +
                       SceneManager::GetActiveScene().name);
    });
    // Reading the active scene after TryLoadLevel still gives the old name, because the change
    // waits for the step. The callback and then the event have already run inside the call.
    std::string before = SceneManager::GetActiveScene().name;
    EXPECT_EQ(seen, (std::vector<std::string>{"called two_2 in " + before, "raised two_2"}));
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, kTestLevel);
    // Planet "two" is the second planet that is not a test planet; two_2 its second level.
    EXPECT_EQ(s.levels->PlanetLevelIndex(), (engine::Vector2Int{1, 1}));
}

TEST(LevelLoadingManager, WithoutALevelRecordNothingLoadsAndNothingIsCalled) {
    World world;
    FlowScene s(world);
    s.Build();
    world.Frames(2);
    std::string before = SceneManager::GetActiveScene().name;
    bool called = false;
    // TryLoadLevel takes either a record or an id, and the cast selects the overload for a record.
    s.levels->TryLoadLevel(static_cast<Orvo::Libraries::PlanetLevelData*>(nullptr),
                           [&] { called = true; });
    s.levels->TryLoadLevel(std::string_view("no_such_level"), [&] { called = true; });
    world.Step();
    EXPECT_FALSE(called);
    EXPECT_EQ(SceneManager::GetActiveScene().name, before);
    EXPECT_EQ(s.levels->CurrentLevelData(), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "no level record"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "no level with the id 'no_such_level'"));
    // Takes the remaining matching errors out of the log, one for each successful call, until none
    // is left.
    while (world.ExpectLog(LogType::Error, "Level ")) {
    }
}
