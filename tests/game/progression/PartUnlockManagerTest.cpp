/*
 * Covers which parts can be unlocked, in what order, and how an unlock is recorded and announced.
 * The fixture starts a scene with the part-unlock manager and listens to its static event, so
 * tests can compare the ids stored in the player record with the ids announced. Recording happens
 * at once, whereas the announcement waits for the end of the frame, which is why tests step the
 * world before reading it. The last test runs without the fixture and destroys the manager to see
 * how long parts can answer whether they are unlocked.
 */
#include <gtest/gtest.h>

#include "ProgressionTestScene.h"

using namespace progressiontest;
using engine::testing::World;

namespace {

// The scene's parts: DEFAULT "p0"; GIVEN "A" (3), "B" (8), "C" (8, later in the library);
// CURRENCY "D"; NOTINCLUDED "N".
class PartUnlocks : public ::testing::Test {
protected:
    void SetUp() override { scene.Start(); }

    PartUnlockManager& Manager() { return *scene.unlocks; }
    // Gives null for an id the manager rejects, so tests that dereference the result must pass a
    // valid one.
    PartData* Part(const std::string& id) {
        PartData* part = nullptr;
        Manager().IsIDValid(id, part);
        return part;
    }
    // Null entries become "none", so a missing part can be compared like an id.
    std::vector<std::string> Ids(const std::vector<PartData*>& parts) {
        std::vector<std::string> ids;
        for (const PartData* part : parts)
            ids.push_back(part ? part->Id() : "none");
        return ids;
    }

    World world;
    ProgressionScene scene{world, {.partUnlocks = true}};
    std::vector<std::string> announced;
    // Declared after the list it fills, so it is destroyed first and cannot write to a dead
    // vector. It already listens while SetUp runs, so a stray announcement at startup would show
    // up in the tests.
    engine::Subscription listener = PartUnlockManager::OnPartUnlocked.Subscribe(
        [this](PartData& part) { announced.push_back(part.Id()); });
};

}  // namespace

TEST_F(PartUnlocks, UnlockOrderAndTheNextAndPreviousGivenParts) {
    // "B" and "C" both need 8 and keep their library order. "N" is left out entirely.
    EXPECT_EQ(Ids(Manager().PartsInUnlocklevelOrder()),
              (std::vector<std::string>{"A", "B", "C", "p0", "D"}));
    EXPECT_EQ(Ids({Manager().GetNextUnlockedPart(), Manager().GetPreviouslyUnlockedPart()}),
              (std::vector<std::string>{"A", "none"}));
    Manager().Unlock("A", true);
    EXPECT_EQ(Ids({Manager().GetNextUnlockedPart(), Manager().GetPreviouslyUnlockedPart()}),
              (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(PartUnlockManager::GetProgressRequiredBetweenParts(*Part("A"), *Part("B")), 5.0f);
    Manager().Unlock("B", true);
    Manager().Unlock("C", true);
    // "D" is still locked at this point, yet there is no next part, because only GIVEN parts are
    // stepped through.
    EXPECT_EQ(Ids({Manager().GetNextUnlockedPart(), Manager().GetPreviouslyUnlockedPart()}),
              (std::vector<std::string>{"none", "C"}));
}

TEST_F(PartUnlocks, UnlockRecordsOnceAndAnnouncesAtTheEndOfTheFrame) {
    RaiseCounter changes(UserData::OnDataChanged);
    EXPECT_FALSE(Part("B")->Unlocked());
    Manager().Unlock("B", true);
    Manager().Unlock("B", true);
    EXPECT_TRUE(Part("B")->Unlocked());
    EXPECT_TRUE(announced.empty());  // not before the end of this frame
    world.Step();
    EXPECT_EQ(announced, std::vector<std::string>{"B"});
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(*scene.userData->UnlockedPartIDs(), std::vector<std::string>{"B"});
}

TEST_F(PartUnlocks, IdsThatCannotBeUnlockedChangeNothing) {
    // In turn: a part that is not included, an unknown id, a part that is unlocked by default, and
    // "B" in the wrong case.
    for (const char* id : {"N", "nope", "p0", "b"}) {
        Manager().Unlock(id, true);
        Manager().Unlock(id, false);
    }
    world.Step();
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(scene.userData->UnlockedPartIDs()->empty());
    PartData* notIncluded = nullptr;
    EXPECT_FALSE(Manager().IsIDValid("N", notIncluded));
    EXPECT_EQ(notIncluded, nullptr);
}

TEST_F(PartUnlocks, DeveloperUnlocksRecordEveryPartSilently) {
    Manager().Unlock("A", true);
    Manager().UnlockAllParts();
    world.Step();
    EXPECT_EQ(announced, std::vector<std::string>{"A"});
    // "A" is not listed twice, and "p0" is absent because a DEFAULT part needs no record.
    EXPECT_EQ(*scene.userData->UnlockedPartIDs(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(PartUnlocks, UnlockingUpToARequirementComparesInFloatingPoint) {
    struct Case {
        float threshold;
        std::vector<std::string> unlocked;
    } cases[] = {{2.99f, {}},
                 {3.0f, {"A"}},
                 {8.5f, {"A", "B", "C"}},
                 {9998.9f, {"A", "B", "C"}},
                 {9999.0f, {"A", "B", "C", "D"}}};
    // The rows share one record, so thresholds must rise and each list includes what earlier rows
    // unlocked. Rounding 2.99 to 3 or 9998.9 to 9999 would unlock "A" or "D" a row early.
    for (const Case& c : cases) {
        Manager().UnlockAllPartsUpToAndIncluding(c.threshold);
        EXPECT_EQ(*scene.userData->UnlockedPartIDs(), c.unlocked) << c.threshold;
    }
    world.Step();
    EXPECT_EQ(announced, (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(PartUnlocks, OnlyCompletedLevelsMakeAPartUnlockable) {
    UserData& record = *scene.userData;
    record.SetLevelProgress(2);
    // Levels and bonus together make 7, more than the 3 that "A" needs, but the bonus must not
    // count here.
    record.AddBonusPartUnlockProgress(5.0f);
    EXPECT_FALSE(Manager().CanUnlockAnyPart());
    EXPECT_EQ(Manager().FirstUnlockablePart(), nullptr);
    record.SetLevelProgress(8);
    // The requirement is inclusive: 8 completed levels are enough for a part that needs 8.
    EXPECT_TRUE(Manager().CanBeUnlocked(*Part("C")));
    EXPECT_FALSE(Manager().CanBeUnlocked(*Part("D")));  // not GIVEN
    EXPECT_EQ(Manager().FirstUnlockablePart(), Part("A"));
    Manager().UnlockAllPartsUpToAndIncluding(8);
    EXPECT_FALSE(Manager().CanUnlockAnyPart());
    world.Step();
}

TEST(PartUnlockQuery, AnsweredWhileTheManagerLives) {
    World world;
    ProgressionScene scene(world, {.partUnlocks = true});
    scene.Start();
    // Written straight to the record, past the manager, to show that a part's answer comes from
    // the record.
    scene.userData->UnlockPartWithID("D");
    PartData* d = nullptr;
    ASSERT_TRUE(scene.unlocks->IsIDValid("D", d));
    EXPECT_TRUE(d->Unlocked());

    // A second manager destroys itself without taking the answer away.
    world.Build([] { engine::GameObject::Create("Again").AddComponent<PartUnlockManager>(); });
    world.Step();
    EXPECT_TRUE(d->Unlocked());

    engine::Destroy(&scene.unlocks->gameObject());
    world.Step();
    // The record still lists "D", but without the manager's query the part reports itself locked.
    // The part itself outlives the manager, since the library owns it.
    EXPECT_FALSE(d->Unlocked());
    EXPECT_FALSE(static_cast<bool>(PartData::unlockQuery));
}
