/*
 * Checks the queries on saved saber records and the registration of a game controller with its
 * manager. The record queries turn saved part ids into library data and compare a record with the
 * equipped one, so those tests start a ProgressionScene, which supplies the library and the user
 * data. The build order walks are plain functions of the part type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progression/ProgressionTestScene.h"
#include "game/saber/GameController.h"
#include "game/saber/PartTypeExtensions.h"
#include "game/saber/SaberSaveDataExtensions.h"

using namespace progressiontest;
using engine::testing::World;
using Orvo::Game::Saber::GameController;
using Orvo::Game::Saber::PartType;
using Orvo::Game::Saber::PartTypeExtensions;
using Orvo::Game::Saber::SaberSaveData;
using Orvo::Game::Saber::SaberSaveDataExtensions;

namespace {

// Reduces part pointers to their ids, so that results compare against literal lists and a failure
// prints readable names.
std::vector<std::string> Ids(const std::vector<Orvo::Libraries::PartData*>& parts) {
    std::vector<std::string> ids;
    for (auto* part : parts)
        ids.push_back(part->Id());
    return ids;
}

// Overrides both callback hooks with empty bodies, so the test sees just the registration and
// lookups of the base class.
class TestGameController : public GameController {
public:
    void AssignCallbacks() override {}
    void UnassignCallbacks() override {}
};

}  // namespace

// The rows together give the order grip, switch, pommel, emitter, crystal. Walking past either end
// returns the end itself, and a value outside the list gives the grip in both directions.
TEST(SaberRecordQueries, BuildOrderWalksClampAtTheEnds) {
    World world;
    struct Case {
        PartType type, next, previous;
    } cases[] = {
        {PartType::GRIP, PartType::SWITCH, PartType::GRIP},
        {PartType::SWITCH, PartType::POMMEL, PartType::GRIP},
        {PartType::EMITTER, PartType::CRYSTAL, PartType::POMMEL},
        {PartType::CRYSTAL, PartType::CRYSTAL, PartType::EMITTER},
        {static_cast<PartType>(7), PartType::GRIP, PartType::GRIP},  // not in the list
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartTypeExtensions::NextType(c.type), c.next) << static_cast<int>(c.type);
        EXPECT_EQ(PartTypeExtensions::PreviousType(c.type), c.previous) << static_cast<int>(c.type);
    }
}

// Parts: DEFAULT pommel "p0", grips "A" and "B", switch "C", emitter "D", NOTINCLUDED "N".
TEST(SaberRecordQueries, PartsDataComeInLibraryOrderOnce) {
    World world;
    ProgressionScene scene(world);
    scene.Start();
    // The order of ids in the record does not matter: D, A comes back as A, D. A repeated id
    // yields one entry, while an unknown id and the NOTINCLUDED part N are dropped without an
    // error.
    struct Case {
        std::vector<std::string> ids, expected;
    } cases[] = {
        {{"D", "A"}, {"A", "D"}},
        {{"A", "A", "p0"}, {"p0", "A"}},
        {{"nope", "N", "C"}, {"C"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SaberSaveData record(engine::Guid::NewGuid(), c.ids);
        EXPECT_EQ(Ids(SaberSaveDataExtensions::GetPartsData(&record)), c.expected);
    }
    // A null record counts as one without parts.
    EXPECT_TRUE(SaberSaveDataExtensions::GetPartsData(nullptr).empty());
}

TEST(SaberRecordQueries, IsEquippedMatchesByGuid) {
    World world;
    ProgressionScene scene(world);
    scene.Start();
    auto equipped =
        std::make_shared<SaberSaveData>(engine::Guid::NewGuid(), std::vector<std::string>{"A"});
    SaberSaveData copy = *equipped;                            // another object, the same GUID
    EXPECT_FALSE(SaberSaveDataExtensions::IsEquipped(&copy));  // nothing equipped
    ASSERT_TRUE(scene.userData->AddSaberToInventory(equipped, true));
    EXPECT_TRUE(SaberSaveDataExtensions::IsEquipped(&copy));
    // Holds the same part A under a new GUID, so equal parts alone do not make a record the
    // equipped one.
    SaberSaveData other(engine::Guid::NewGuid(), {"A"});
    EXPECT_FALSE(SaberSaveDataExtensions::IsEquipped(&other));
    EXPECT_FALSE(SaberSaveDataExtensions::IsEquipped(nullptr));
    // An index without a saber means nothing is equipped, so the copy that matched a moment ago no
    // longer does.
    scene.userData->SetEquippedSaberIndex(5);  // past the list
    EXPECT_FALSE(SaberSaveDataExtensions::IsEquipped(&copy));
}

TEST(GameController, RegistersWithTheGameManagerAndReadsEmptyAfterDestroy) {
    World world;
    ProgressionScene scene(world);
    scene.Start();
    TestGameController* controller = nullptr;
    world.Build([&] {
        // Adding the component is enough to register it; the test makes no separate call to the
        // manager.
        controller = &engine::GameObject::Create("Workshop").AddComponent<TestGameController>();
    });
    EXPECT_EQ(scene.gameManager->Controller(), controller);
    EXPECT_EQ(controller->ControlManager(), scene.gameManager);
    EXPECT_EQ(controller->Saber(), nullptr);
    engine::Destroy(&controller->gameObject());
    // After the step the controller pointer must not be used any more, so only the manager is
    // asked, and it reads null instead of keeping the destroyed controller.
    world.Step();
    EXPECT_EQ(scene.gameManager->Controller(), nullptr);
}
