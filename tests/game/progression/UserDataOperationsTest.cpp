/*
 * Exercises the player record's operations one group at a time: settings, progress, parts, gifts,
 * orders, currencies, powers, saber inventory and tutorial steps. The fixture starts a scene so
 * that the record is already validated, with two saber slots and the content's currencies and
 * powers. Many tests count raises of the static change event, because which operations notify, and
 * how often, is part of the expected behaviour. Duplicate, unknown, null and out-of-range input is
 * checked for leaving the record unchanged or giving a defined result.
 */
#include <gtest/gtest.h>

#include "ProgressionTestScene.h"
#include "engine/core/Application.h"
#include "engine/core/Guid.h"

using namespace progressiontest;
using engine::LogType;
using engine::testing::World;
using Orvo::Data::TutorialProgress;
using Orvo::Game::Saber::SaberSaveData;

namespace {

class UserDataOperations : public ::testing::Test {
protected:
    void SetUp() override { scene.Start(); }

    UserData& Record() { return *scene.userData; }
    // A new GUID each time makes the sabers distinct, since the inventory compares them by GUID
    // and not by object.
    std::shared_ptr<SaberSaveData> NewSaber() {
        return std::make_shared<SaberSaveData>(engine::Guid::NewGuid());
    }

    World world;
    ProgressionScene scene{world};
};

}  // namespace

TEST_F(UserDataOperations, NoticesOfEveryOperation) {
    // The rows run in order on one record, so each starts from the state the previous ones left.
    // The expected number is how often the change event is raised: three times for SetConsent, and
    // not at all for gifts, tutorial steps and the session count.
    struct Case {
        const char* operation;
        std::function<void(UserData&)> run;
        int notices;
    } cases[] = {
        {"SetSFXEnabled", [](UserData& u) { u.SetSFXEnabled(false); }, 1},
        {"SetMusicEnabled", [](UserData& u) { u.SetMusicEnabled(false); }, 1},
        {"SetVibrationEnabled", [](UserData& u) { u.SetVibrationEnabled(false); }, 1},
        {"SetLanguageIndex", [](UserData& u) { u.SetLanguageIndex(2); }, 1},
        {"SetPlayerHasRatedGame", [](UserData& u) { u.SetPlayerHasRatedGame(true); }, 1},
        {"SetGDPRConsentRequired", [](UserData& u) { u.SetGDPRConsentRequired(true); }, 1},
        {"SetConsent", [](UserData& u) { u.SetConsent(false, true); }, 3},
        {"ToggleQuicktime", [](UserData& u) { u.ToggleUseQuicktimeProjectileReflection(); }, 1},
        {"SetDebugLevelProgress", [](UserData& u) { u.SetDebugLevelProgress(true); }, 1},
        {"SetLevelProgress", [](UserData& u) { u.SetLevelProgress(10); }, 1},
        {"ResetProgress", [](UserData& u) { u.ResetProgress(); }, 1},
        {"IncrementLevelAttempts", [](UserData& u) { u.IncrementLevelAttempts(); }, 1},
        {"IncrementTotalSabersCreated", [](UserData& u) { u.IncrementTotalSabersCreated(); }, 1},
        {"IncrementBlasters", [](UserData& u) { u.IncrementTotalBlastersCreated(); }, 1},
        {"UnlockPartWithID new", [](UserData& u) { u.UnlockPartWithID("A"); }, 1},
        {"AddBonusPartUnlockProgress", [](UserData& u) { u.AddBonusPartUnlockProgress(0.5f); }, 1},
        {"SetEquippedPowerID", [](UserData& u) { u.SetEquippedPowerID("toss"); }, 1},
        {"SetGiftAsClaimed", [](UserData& u) { u.SetGiftAsClaimed("one_1"); }, 0},
        {"SetGiftAsRejected", [](UserData& u) { u.SetGiftAsRejected("one_1"); }, 0},
        {"CompleteOrder", [](UserData& u) { u.CompleteOrder("o"); }, 1},
        {"RejectOrder", [](UserData& u) { u.RejectOrder("o"); }, 1},
        {"AddClaimedRankDataIndex", [](UserData& u) { u.AddClaimedRankDataIndex(1); }, 1},
        {"SetEquippedSaberIndex", [](UserData& u) { u.SetEquippedSaberIndex(1); }, 1},
        {"SetFirstEmptyInventoryOrDefault",
         [](UserData& u) { u.SetFirstEmptyInventoryOrDefault(); }, 1},
        {"AddInventorySlot", [](UserData& u) { u.AddInventorySlot(); }, 1},
        {"AddTutorialProgress",
         [](UserData& u) { u.AddTutorialProgress(TutorialProgress::BuildSaber); }, 0},
        {"IncrementSessionCount", [](UserData& u) { u.IncrementSessionCount(); }, 0},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so the count starts at zero and the old subscription ends with
        // its row.
        RaiseCounter changes(UserData::OnDataChanged);
        c.run(Record());
        EXPECT_EQ(changes.count, c.notices) << c.operation;
    }
}

TEST_F(UserDataOperations, ConsentAndProgressSettersStoreWhatTheySay) {
    Record().SetConsent(false, true);
    EXPECT_TRUE(Record().HasProvidedConsent());
    // The first argument governs analytics and the second ads; giving them different values would
    // reveal a swap.
    EXPECT_FALSE(Record().CanCollectAnalyticsData());
    EXPECT_TRUE(Record().CanCollectAdData());
    Record().ToggleUseQuicktimeProjectileReflection();
    Record().ToggleUseQuicktimeProjectileReflection();
    EXPECT_FALSE(Record().UseQuicktimeProjectileReflection());
    Record().SetLevelProgress(6);
    Record().IncrementLevelAttempts();
    Record().ResetProgress();
    EXPECT_EQ(Record().LevelProgress(), 0);
    // Resetting progress clears the attempt counter as well as the completed levels.
    EXPECT_EQ(Record().TotalLevelAttempts(), 0);
}

TEST_F(UserDataOperations, LevelProgressNoticeComesBeforeTheChangeNotice) {
    // Done before anyone subscribes, so the list below holds only what the two later calls raise.
    Record().SetLevelProgress(4);
    std::vector<std::string> heard;
    auto progress = UserData::OnLevelProgressChanged.Subscribe(
        [&](int p) { heard.push_back("progress " + std::to_string(p)); });
    auto changed = UserData::OnDataChanged.Subscribe([&] { heard.push_back("changed"); });
    Record().IncrementLevelProgress();
    Record().SetLevelProgress(10);
    // Incrementing announces the new level and then the change. Setting the level directly raises
    // only the change, so there is no "progress 10".
    EXPECT_EQ(heard, (std::vector<std::string>{"progress 5", "changed", "changed"}));
}

TEST_F(UserDataOperations, PartsAreListedOnce) {
    RaiseCounter changes(UserData::OnDataChanged);
    EXPECT_TRUE(Record().UnlockPartWithID("A"));
    EXPECT_FALSE(Record().UnlockPartWithID("A"));
    EXPECT_EQ(changes.count, 1);
    EXPECT_TRUE(Record().IsPartUnlocked("A"));
    EXPECT_FALSE(Record().IsPartUnlocked("a"));   // ordinal comparison
    EXPECT_EQ(Record().TotalPartsUnlocked(), 2);  // "A" and the DEFAULT pommel
}

TEST_F(UserDataOperations, GiftsOrdersAndRanksAreRecordedOnce) {
    RaiseCounter changes(UserData::OnDataChanged);
    Record().SetGiftAsClaimed("one_1");
    Record().SetGiftAsClaimed("one_1");
    Record().SetGiftAsRejected("one_2");
    Record().CompleteOrder("o");
    Record().CompleteOrder("o");
    Record().AddClaimedRankDataIndex(2);
    Record().AddClaimedRankDataIndex(2);
    // One notice for the order and one for the rank: the repeats are ignored and the gift calls
    // raise none.
    EXPECT_EQ(changes.count, 2);
    EXPECT_TRUE(Record().HasGiftData("one_1") && Record().HasGiftData("one_2"));
    EXPECT_TRUE(Record().HasClaimedGift("one_1") && !Record().HasRejectedGift("one_1"));
    EXPECT_TRUE(Record().HasOrderData("o") && !Record().HasRejectedOrder("o"));
    SaveManager::Instance()->Save();
    // The player record is stored as text inside the save document, so it has to be parsed on its
    // own.
    engine::Json saved = engine::Json::parse(ProgressionScene::StoredRecord());
    EXPECT_EQ(saved["claimedGifts"].dump(), R"(["one_1"])");
    EXPECT_EQ(saved["completeOrders"].dump(), R"(["o"])");
    EXPECT_EQ(saved["claimedRankDataIndices"].dump(), "[2]");
}

TEST_F(UserDataOperations, CurrencyRecordsAreMatchedById) {
    Currency twin;  // another object with the same ID is the same currency
    twin.ID = "gems";
    RaiseCounter changes(UserData::OnDataChanged);
    Record().SetCurrency(twin, 42);
    EXPECT_EQ(Record().GetCurrencyAmount(*scene.gems), 42);
    Currency stranger;
    stranger.ID = "shards";
    Record().SetCurrency(stranger, 5);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "shards save data was null!"));
    // Setting an unknown currency creates no record, so the amount stays 0 and no second change
    // notice is raised.
    EXPECT_EQ(Record().GetCurrencyAmount(stranger), 0);
    EXPECT_EQ(changes.count, 1);
}

TEST(UserDataCurrencies, NoRecordsAtAllIsAnError) {
    World world;
    ProgressionScene scene(world);
    // Without the fixture, because its SetUp would run the frames that fill the currency records.
    scene.Build();  // not yet validated: the list is still empty
    EXPECT_EQ(scene.userData->GetCurrencyAmount(*scene.credits), 0);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "No currency objects were loaded"));
    // Lets the startup that was held back run before the scene is torn down.
    world.Frames(2);
}

TEST_F(UserDataOperations, PowerRecords) {
    auto* toss = Record().GetPowerSaveData("toss");
    ASSERT_NE(toss, nullptr);
    RaiseCounter changes(UserData::OnDataChanged);
    Record().SetPowerCharges(toss, 7);
    Record().SetPowerUnlocked(toss, true);
    // The pointer refers to the live record, so changes made through the player record show up in
    // it directly.
    EXPECT_EQ(toss->Charges(), 7);
    EXPECT_TRUE(toss->Unlocked());
    EXPECT_EQ(Record().GetPowerSaveData("Toss"), nullptr);
    EXPECT_TRUE(
        world.ExpectLog(LogType::Error, "Could not find power data corresponding to the id: Toss"));
    // A null record is ignored: the two notices counted below come from the valid calls above.
    Record().SetPowerCharges(nullptr, 1);
    Record().SetPowerUnlocked(nullptr, true);
    EXPECT_EQ(changes.count, 2);
}

TEST_F(UserDataOperations, AddingSabersUsesTheLowestFreeSlotAndEquipsSilently) {
    // The scene starts with two slots, and this makes a third.
    Record().AddInventorySlot();  // three free slots
    auto first = NewSaber();
    (*Record().SaberInventory())[1] = first;  // two free slots of three: 0 and 2
    auto added = NewSaber();
    RaiseCounter changes(UserData::OnDataChanged);
    EXPECT_TRUE(Record().AddSaberToInventory(added, true));
    EXPECT_EQ((*Record().SaberInventory())[0], added);
    EXPECT_EQ(Record().EquippedSaberIndex(), 0);
    EXPECT_EQ(Record().EquippedSaber(), added);

    // The same saber as another object: not stored again, and this object is not held.
    auto copy = std::make_shared<SaberSaveData>(first->Guid());
    EXPECT_FALSE(Record().AddSaberToInventory(copy, true));
    // Asking to equip a refused saber still moves the equipped index, here from 0 to -1, so the
    // saber equipped before is no longer equipped.
    EXPECT_EQ(Record().EquippedSaberIndex(), -1);
    EXPECT_EQ(Record().EquippedSaber(), nullptr);
    EXPECT_EQ(Record().SaberInventoryCount(), 2);
    // Even the successful add raised nothing, so whoever adds a saber cannot count on this event
    // to announce it.
    EXPECT_EQ(changes.count, 0);
}

TEST_F(UserDataOperations, FullInventoryRefusesASaber) {
    for (bool development : {false, true}) {
        engine::Application::SetDevelopmentBuild(development);
        // Fills the slots directly, past the add operation, so that no free one is left in either
        // pass.
        for (auto& slot : *Record().SaberInventory())
            slot = NewSaber();
        // Refusal with the equip flag set leaves nothing equipped, in both kinds of build; only
        // the warning depends on the build.
        EXPECT_FALSE(Record().AddSaberToInventory(NewSaber(), true));
        EXPECT_EQ(Record().EquippedSaberIndex(), -1);
        EXPECT_EQ(Record().EquippedSaber(), nullptr);
        EXPECT_EQ(Record().GetFirstEmptyInventoryIndex(), -1);
        EXPECT_EQ(world.CountLogs(LogType::Warning, "Saber inventory is full"),
                  development ? 1 : 0);
    }
    // The flag is set on the application, not on this world, so it is put back by hand.
    engine::Application::SetDevelopmentBuild(false);
}

TEST_F(UserDataOperations, RemovingTheEquippedSaberFreesItsSlotOnly) {
    auto saber = NewSaber();
    Record().AddSaberToInventory(saber, true);
    RaiseCounter changes(UserData::OnDataChanged);
    // A separate object with the same GUID is enough to remove the stored saber.
    Record().RemoveSaber(SaberSaveData(saber->Guid()));  // matched by GUID
    Record().RemoveSaber(*saber);                        // nothing left to free
    EXPECT_EQ(changes.count, 1);
    // The index keeps pointing at slot 0, now empty, so an equipped index does not imply an
    // equipped saber.
    EXPECT_EQ(Record().EquippedSaberIndex(), 0);
    EXPECT_EQ(Record().EquippedSaber(), nullptr);
    EXPECT_FALSE(Record().HasSabers());
    EXPECT_EQ(Record().EmptySaberInventoryCount(), 2);
}

TEST_F(UserDataOperations, EquippedSaberOutsideTheInventoryIsNone) {
    Record().AddSaberToInventory(NewSaber(), false);
    // Slot 0 is taken and valid indices are 0 and 1. Values outside that range are stored as
    // given, and looking up the saber yields null.
    for (int index : {-1, 2, 99}) {
        Record().SetEquippedSaberIndex(index);
        EXPECT_EQ(Record().EquippedSaber(), nullptr) << index;
        EXPECT_TRUE(Record().IsEquippedSaber(index));
    }
    Record().SetFirstEmptyInventoryOrDefault();
    // Slot 0 holds the saber added above, so the first empty slot is 1, which replaces the 99 left
    // by the loop.
    EXPECT_EQ(Record().EquippedSaberIndex(), 1);
    (*Record().SaberInventory())[1] = NewSaber();
    Record().SetFirstEmptyInventoryOrDefault();  // none free: stays
    EXPECT_EQ(Record().EquippedSaberIndex(), 1);
}

TEST_F(UserDataOperations, TutorialFlags) {
    using T = TutorialProgress;
    // Asking for no step, as None or as an empty list, is met even by a fresh record.
    EXPECT_TRUE(Record().HasTutorialProgress(T::None));
    EXPECT_TRUE(Record().HasTutorialProgress(std::vector<T>{}));
    EXPECT_FALSE(Record().AllTutorialStepsCompleted());
    EXPECT_TRUE(Record().AddTutorialProgress(T::SliceGameplay));
    // The return value tells whether the step was new, so repeating one gives false.
    EXPECT_FALSE(Record().AddTutorialProgress(T::SliceGameplay));
    EXPECT_TRUE(Record().IncompleteInventorySlotsTutorial());
    // A list is met only when all its steps are done; one of the two is not enough.
    EXPECT_FALSE(Record().HasTutorialProgress({T::SliceGameplay, T::BuildSaber}));
    EXPECT_TRUE(Record().AddTutorialProgress(T::BuildSaber));
    EXPECT_TRUE(Record().HasTutorialProgress({T::SliceGameplay, T::BuildSaber}));
    // The steps are bit flags: these two make 3, and the inventory step adds 4 to reach the full
    // 7.
    EXPECT_FALSE(Record().AllTutorialStepsCompleted());  // 3
    EXPECT_TRUE(Record().AddTutorialProgress(T::InventorySlots));
    EXPECT_TRUE(Record().AllTutorialStepsCompleted());  // 7
    EXPECT_FALSE(Record().IncompleteInventorySlotsTutorial());
    EXPECT_EQ(Record().TutorialProgress(), T::BuildSaber | T::SliceGameplay | T::InventorySlots);
}
