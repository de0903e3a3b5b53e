/*
 * Checks how the game manager answers questions about levels and planets from two sources: the
 * progress number in the player record and the planet library in the content. A test sets the
 * progress on the record and asks the manager again, with no frame in between, so the answers have
 * to be worked out from the current number. The last tests cover progress beyond the final level
 * and a manager with neither record nor content.
 */
#include <gtest/gtest.h>

#include "game/content/PlanetLibraryExtensions.h"
#include "game/progression/ProgressionTestScene.h"

using namespace progressiontest;
using engine::LogType;
using engine::testing::World;

TEST(GameManager, PlayerRecordIsTheOneOnItsOwnObject) {
    World world;
    ProgressionScene scene(world);
    scene.Start();
    EXPECT_EQ(GameManager::Instance(), scene.gameManager);
    EXPECT_EQ(scene.gameManager->UserData(), scene.userData);  // the scene left it empty
    scene.userData->SetLevelProgress(3);
    EXPECT_EQ(scene.gameManager->LevelProgress(), 3);
    EXPECT_EQ(scene.gameManager->PlanetLibrary(), scene.content->PlanetLibrary());
    EXPECT_EQ(scene.gameManager->GameSettings(), scene.content->GameSettingsLibrary());
}

// Planets: "one" (3 levels), test planet "test", "two" (2 levels): overall indices 0-2 on
// "one", 3-4 on "two"; the test planet counts in planet positions.
TEST(GameManager, LevelAndPlanetQueriesFollowTheProgress) {
    World world;
    ProgressionScene scene(world);
    scene.Start();
    GameManager& game = *scene.gameManager;
    PlanetLibrary& planets = *game.PlanetLibrary();
    PlanetData* one = planets.Content()[0].get();
    PlanetData* test = planets.Content()[1].get();
    PlanetData* two = planets.Content()[2].get();
    // Progress 3 as an example: indices 0-2 belong to "one", so 3 is the first level of "two".
    // That planet's position is 2 because the test planet holds position 1, and "one" is complete
    // since its last index, 2, is below 3.
    struct Case {
        int progress;
        const char* currentLevel;
        int planetIndex;
        bool oneCurrent, twoCurrent, oneComplete, twoComplete;
    } cases[] = {
        {0, "one_1", 0, true, false, false, false},
        {2, "one_3", 0, true, false, false, false},
        {3, "two_1", 2, false, true, true, false},
        {4, "two_2", 2, false, true, true, false},
    };
    for (const Case& c : cases) {
        scene.userData->SetLevelProgress(c.progress);
        ASSERT_NE(game.CurrentLevel(), nullptr) << c.progress;
        EXPECT_EQ(game.CurrentLevel()->Id(), c.currentLevel);
        EXPECT_EQ(game.GetCurrentPlanetIndex(), c.planetIndex) << c.progress;
        EXPECT_EQ(game.IsPlanetCurrent(one), c.oneCurrent) << c.progress;
        EXPECT_EQ(game.IsPlanetCurrent(two), c.twoCurrent) << c.progress;
        EXPECT_FALSE(game.IsPlanetCurrent(test));
        EXPECT_EQ(game.IsPlanetComplete(one), c.oneComplete) << c.progress;
        EXPECT_EQ(game.IsPlanetComplete(two), c.twoComplete) << c.progress;
        EXPECT_TRUE(game.IsLevelCurrent(c.progress));
        // With progress 0 this asks about level -1 and still expects true, so a negative index
        // counts as complete and is not rejected.
        EXPECT_TRUE(game.IsLevelComplete(c.progress - 1));
        EXPECT_FALSE(game.IsLevelComplete(c.progress));
    }
}

TEST(GameManager, PastTheLastLevelThereIsNoCurrentLevel) {
    World world;
    ProgressionScene scene(world);
    scene.Start();
    GameManager& game = *scene.gameManager;
    // The five levels have the indices 0-4, so 5 is the first value with no level behind it.
    scene.userData->SetLevelProgress(5);
    EXPECT_EQ(game.CurrentLevel(), nullptr);
    EXPECT_EQ(game.GetCurrentPlanetIndex(), -1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Level is out of scope"));
    EXPECT_FALSE(game.IsPlanetCurrent(game.PlanetLibrary()->Content()[2].get()));
    // Several queries above log the same error. A successful ExpectLog takes one entry away, which
    // is what lets this loop end once they are used up.
    while (world.ExpectLog(LogType::Error, "Level is out of scope")) {
    }
    // Completion still holds for the last planet here, although there is no current level or
    // planet to compare with.
    EXPECT_TRUE(game.IsPlanetComplete(game.PlanetLibrary()->Content()[2].get()));
}

TEST(GameManager, QueriesWithoutContentOrRecordAnswerNothing) {
    World world;
    GameManager* game = nullptr;
    // The manager stands alone on its object, so the queries must cope with a null record and no
    // library.
    world.Build([&] { game = &engine::GameObject::Create("Game").AddComponent<GameManager>(); });
    EXPECT_EQ(game->UserData(), nullptr);
    EXPECT_EQ(game->LevelProgress(), 0);
    EXPECT_EQ(game->CurrentLevel(), nullptr);
    EXPECT_EQ(game->GetCurrentPlanetIndex(), -1);
    EXPECT_FALSE(game->IsPlanetCurrent(nullptr));
    EXPECT_FALSE(game->IsPlanetComplete(nullptr));
}
