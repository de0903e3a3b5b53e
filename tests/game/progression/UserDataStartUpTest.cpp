/*
 * Runs the player record through start-up, saving and pausing, and checks it from three sides: the
 * UserData in memory, the OnDataChanged notices and the JSON in the save store. A fresh World and
 * ProgressionScene serve each case; a saved record, where the case needs one, goes into the store
 * before the scene is built, because start-up reads it from there. Build followed by single steps
 * shows the stages one at a time, while Start runs past validation and the wait in one call. Many
 * cases are kPlayedRecord with one field changed, so that the remaining values have known results.
 */
#include <gtest/gtest.h>

#include "ProgressionTestScene.h"
#include "engine/audio/AudioMiddleware.h"
#include "framework/audio/SoundManager.h"

using namespace progressiontest;
using engine::LogType;
using engine::testing::World;

namespace {

// The record of a first start on the test scene's content, as the save store writes it.
constexpr const char* kFirstStartRecord =
    R"({"appVersion":"0.9.0","cumulativeDaysPlayed":0,"lastLogin":"2025-03-13T00:00:00+00:00",)"
    R"("lastActivity":"2025-03-14T15:09:26+00:00","sessionCount":1,"hasRatedGame":false,)"
    R"("hasProvidedConsent":false,"canCollectAnalyticsData":true,"canCollectAdData":true,)"
    R"("enableVibration":true,"enableSFX":true,"enableMusic":true,)"
    R"("useQuicktimeProjectileReflection":false,"claimedGifts":[],"rejectedGifts":[],)"
    R"("levelProgress":0,"totalLevelAttempts":0,"totalSabersCreated":0,)"
    R"("totalBlastersCreated":0,"completeOrders":[],"rejectedOrders":[],"unlockedPartIDs":[],)"
    R"("bonusUnlockProgress":0.0,"equippedSaberIndex":0,"saberInventory":[null,null],)"
    R"("powerSaveDataList":[{"id":"push","charges":3,"unlocked":true},)"
    R"({"id":"toss","charges":2,"unlocked":false}],"equippedPowerID":"","tutorialProgress":0,)"
    R"("claimedRankDataIndices":[],"currencySaveData":[{"Amount":100,"currencyID":"credits"},)"
    R"({"Amount":0,"currencyID":"gems"}],"languageIndex":0,"debugLevelProgress":false})";

// A played record with every kind of value: null lists, a free slot between two sabers,
// fractional times and progress, flags, a currency list that lacks "gems".
constexpr const char* kPlayedRecord =
    R"({"appVersion":"0.9.0","cumulativeDaysPlayed":4,"lastLogin":"2025-03-10T00:00:00+00:00",)"
    R"("lastActivity":"2025-03-14T12:00:00.25+00:00","sessionCount":7,"hasRatedGame":true,)"
    R"("hasProvidedConsent":true,"canCollectAnalyticsData":false,"canCollectAdData":true,)"
    R"("enableVibration":false,"enableSFX":true,"enableMusic":false,)"
    R"("useQuicktimeProjectileReflection":true,"claimedGifts":["one_2"],"rejectedGifts":null,)"
    R"("levelProgress":4,"totalLevelAttempts":9,"totalSabersCreated":2,)"
    R"("totalBlastersCreated":0,"completeOrders":["order_a"],"rejectedOrders":null,)"
    R"("unlockedPartIDs":["A"],"bonusUnlockProgress":0.35,"equippedSaberIndex":2,)"
    R"("saberInventory":[{"guid":"0f8fad5b-d9cb-469f-a165-70867728950e","partIDs":["p0","A"]},)"
    R"(null,{"guid":"7c9e6679-7425-40de-944b-e07fc1f90ae7","partIDs":[]}],)"
    R"("powerSaveDataList":[{"id":"push","charges":0,"unlocked":true},)"
    R"({"id":"toss","charges":2,"unlocked":false}],)"
    R"("equippedPowerID":"push","tutorialProgress":5,"claimedRankDataIndices":[0,2],)"
    R"("currencySaveData":[{"Amount":730,"currencyID":"credits"},)"
    R"({"Amount":0,"currencyID":"gems"}],"languageIndex":3,)"
    R"("debugLevelProgress":true})";

// Returns kPlayedRecord with one field replaced. The value is JSON text and gets parsed, so a
// string has to bring its own quotes ("\"0.6.0\""), while null, false and lists are passed as they
// are.
std::string WithField(const std::string& field, const std::string& value) {
    engine::Json record = engine::Json::parse(kPlayedRecord);
    record[field] = engine::Json::parse(value);
    return record.dump();
}

}  // namespace

// Follows a start with an empty store stage by stage. The first notice goes out while IsDataLoaded
// is still false, so a listener can't take a notice as proof that the data is ready; validation
// and the resumed wait then raise one notice each with the flag set.
TEST(UserDataStartUp, FirstStartCreatesTheRecordAndAnnouncesItThreeTimes) {
    World world;
    ProgressionScene scene(world);
    std::vector<bool> loadedAtEachNotice;
    // The counter has to exist before Build, which raises the first notice. The lambda looks up
    // scene.userData when a notice arrives and not here, where the scene has not been built yet.
    RaiseCounter changes(UserData::OnDataChanged,
                         [&] { loadedAtEachNotice.push_back(scene.userData->IsDataLoaded()); });
    scene.Build();
    UserData& record = *scene.userData;
    EXPECT_EQ(loadedAtEachNotice, std::vector<bool>{false});  // the first-load notice
    EXPECT_EQ(record.SessionCount(), 1);
    EXPECT_TRUE(record.IsFirstSession());

    world.Step();  // the content manager is found: validation
    EXPECT_TRUE(record.IsDataLoaded());
    EXPECT_EQ(changes.count, 2);
    world.Step();  // the wait for the loaded data resumes
    EXPECT_EQ(loadedAtEachNotice, (std::vector<bool>{false, true, true}));
    // Some idle frames show that three is the final count and no further notice trickles in.
    world.Frames(5);
    EXPECT_EQ(changes.count, 3);

    ASSERT_TRUE(record.SaberInventory());
    EXPECT_EQ(record.SaberInventory()->size(), 2u);
    EXPECT_EQ(record.EmptySaberInventoryCount(), 2);
    EXPECT_EQ(record.GetCurrencyAmount(*scene.credits), 100);
    EXPECT_EQ(record.GetCurrencyAmount(*scene.gems), 0);  // not among the starting amounts

    // The store is one JSON object whose values are strings that hold JSON themselves, so the
    // record is compared as an escaped string beside "SaveMetaData". The saved text also shows
    // that "gems", which has no starting amount, was given an entry of 0 after "credits".
    SaveManager::Instance()->Save();
    EXPECT_EQ(ProgressionScene::Stored(),
              engine::Json({{"UserData", kFirstStartRecord}, {"SaveMetaData", "{}"}}).dump());
}

// A record that already agrees with the content must come through loading, validation and saving
// unchanged.
TEST(UserDataStartUp, SavedRecordRoundTripsByteForByte) {
    World world;
    ProgressionScene scene(world);
    ProgressionScene::StoreRecord(kPlayedRecord);
    RaiseCounter changes(UserData::OnDataChanged);
    scene.Start();
    UserData& record = *scene.userData;
    EXPECT_EQ(changes.count, 2);  // validation and the wait: no first load
    EXPECT_EQ(record.LevelProgress(), 4);
    EXPECT_FALSE(record.HasRejectedGift("one_2"));  // a null list reads as empty
    EXPECT_EQ(record.GetCurrencyAmount(*scene.gems), 0);
    // The equipped index counts free slots too: index 2 is the third entry, behind the null in
    // slot 1, and so names the second saber.
    ASSERT_TRUE(record.EquippedSaber());
    EXPECT_EQ(record.EquippedSaber()->Guid().ToString(), "7c9e6679-7425-40de-944b-e07fc1f90ae7");

    SaveManager::Instance()->Save();
    // Comparing text and not parsed values also catches reordered keys, a null list rewritten as
    // [] and changed number formats, such as 0.35 or the .25 seconds in lastActivity.
    EXPECT_EQ(ProgressionScene::StoredRecord(), kPlayedRecord);
}

// A record below 0.6.0, or one whose version can't be read, is deleted and start-up begins again
// with a new record. The limit itself is kept: 0.6.0 passes and 0.5.9 does not.
TEST(UserDataStartUp, VersionGateWipesOldRecordsAndValidatesAgain) {
    struct Case {
        std::string version;
        bool wiped;
        std::string warning;
    } cases[] = {
        {"0.5.9", true, "version 0.5.9 less than 0.6.0, and will be deleted."},
        {"", true, "app version was null or empty. Clearing save data"},
        {"banana", true, "failed to parse version string banana to version object"},
        {"0.6.0", false, ""},
    };
    for (const Case& c : cases) {
        World world;
        ProgressionScene scene(world);
        ProgressionScene::StoreRecord(WithField("appVersion", '"' + c.version + '"'));
        // An unrelated preference tells whether the wipe clears the whole preference store or just
        // the record; it is expected to go with the record.
        engine::PlayerPrefs::SetString("other", "kept unless wiped");
        std::vector<bool> loadedAtEachNotice;
        RaiseCounter changes(UserData::OnDataChanged,
                             [&] { loadedAtEachNotice.push_back(scene.userData->IsDataLoaded()); });
        scene.Build();
        // One step reaches the first validation. A kept record is loaded at this point, while a
        // wiped one is not, since its replacement still has to be validated.
        world.Step();
        EXPECT_EQ(scene.userData->IsDataLoaded(), !c.wiped) << c.version;
        // A wiped record takes three notices, as a first start does, and a kept one takes two. The
        // frames after the wait give a surplus notice the chance to show up in the comparison of
        // the list below.
        ASSERT_TRUE(world.FramesUntil([&] { return changes.count == (c.wiped ? 3 : 2); }));
        world.Frames(3);

        UserData& record = *scene.userData;
        EXPECT_TRUE(record.IsDataLoaded());
        // The version is expected to be current in both cases, so a kept 0.6.0 record is brought
        // up to 0.9.0 on loading.
        EXPECT_EQ(record.AppVersion(), "0.9.0");
        // The values for a kept record come from kPlayedRecord (level 4, 7 sessions, 730 credits),
        // those for a wiped one from a first start (level 0, 1 session, 100 credits).
        EXPECT_EQ(record.LevelProgress(), c.wiped ? 0 : 4) << c.version;
        EXPECT_EQ(record.SessionCount(), c.wiped ? 1 : 7) << c.version;
        EXPECT_EQ(record.GetCurrencyAmount(*scene.credits), c.wiped ? 100 : 730) << c.version;
        EXPECT_EQ(engine::PlayerPrefs::HasKey("other"), !c.wiped) << c.version;
        EXPECT_EQ(loadedAtEachNotice, c.wiped ? (std::vector<bool>{false, true, true})
                                              : (std::vector<bool>{true, true}))
            << c.version;
        if (c.wiped) {
            EXPECT_TRUE(world.ExpectLog(LogType::Warning, c.warning)) << c.version;
        }
    }
}

// The list is filled up with free slots to the starting count but is not cut down to it: three
// entries with a count of 2 stay three, and one entry with a count of 0 stays one. An entry with
// the all-zero guid turns into null in its place, even if it lists parts, so the entries around it
// keep their indices.
TEST(UserDataStartUp, SaberInventoryIsPaddedAndAllZeroRecordsFreed) {
    const std::string zeroGuid =
        R"({"guid":"00000000-0000-0000-0000-000000000000","partIDs":["p0"]})";
    const std::string saber = R"({"guid":"0f8fad5b-d9cb-469f-a165-70867728950e","partIDs":[]})";
    struct Case {
        std::string inventory;
        int slots;
        std::string expected;
    } cases[] = {
        {"[" + saber + ",null," + zeroGuid + "]", 2, "[" + saber + ",null,null]"},
        {"[" + saber + "]", 2, "[" + saber + ",null]"},
        {"null", 2, "[null,null]"},
        {"[]", 3, "[null,null,null]"},
        {"[" + zeroGuid + "]", 0, "[null]"},
    };
    for (const Case& c : cases) {
        World world;
        ProgressionScene scene(world, {.startingInventorySlots = c.slots});
        ProgressionScene::StoreRecord(WithField("saberInventory", c.inventory));
        scene.Start();
        SaveManager::Instance()->Save();
        EXPECT_EQ(engine::Json::parse(ProgressionScene::StoredRecord())["saberInventory"].dump(),
                  c.expected)
            << c.inventory;
    }
}

// Loading merges the saved lists with the content. Saved entries keep their order, missing ones
// are appended with their starting values, and an entry the content does not know, such as "gone",
// stays untouched. Amounts are brought into range: -5 becomes 0 and 5000 becomes 1000.
TEST(UserDataStartUp, SavedRecordIsReconciledWithTheContent) {
    struct Case {
        std::string field;
        std::string saved;
        std::string expected;
        // One warning is due for each value that had to be brought into range, so -5 and 5000 in
        // one list make 2. Adding a missing entry or keeping an unknown one is silent.
        int warnings;
    } cases[] = {
        {"currencySaveData", "[]",
         R"([{"Amount":100,"currencyID":"credits"},{"Amount":0,"currencyID":"gems"}])", 0},
        {"currencySaveData", "null",
         R"([{"Amount":100,"currencyID":"credits"},{"Amount":0,"currencyID":"gems"}])", 0},
        {"currencySaveData", R"([{"Amount":5,"currencyID":"gems"}])",
         R"([{"Amount":5,"currencyID":"gems"},{"Amount":100,"currencyID":"credits"}])", 0},
        {"currencySaveData",
         R"([{"Amount":-5,"currencyID":"gems"},{"Amount":5000,"currencyID":"credits"},)"
         R"({"Amount":1,"currencyID":"gone"}])",
         R"([{"Amount":0,"currencyID":"gems"},{"Amount":1000,"currencyID":"credits"},)"
         R"({"Amount":1,"currencyID":"gone"}])",
         2},
        {"powerSaveDataList", "null",
         R"([{"id":"push","charges":3,"unlocked":true},{"id":"toss","charges":2,"unlocked":false}])",
         0},
        {"powerSaveDataList", R"([{"id":"toss","charges":-9,"unlocked":true}])",
         R"([{"id":"toss","charges":0,"unlocked":true},{"id":"push","charges":3,"unlocked":true}])",
         1},
    };
    for (const Case& c : cases) {
        World world;
        ProgressionScene scene(world);
        ProgressionScene::StoreRecord(WithField(c.field, c.saved));
        scene.Start();
        SaveManager::Instance()->Save();
        EXPECT_EQ(engine::Json::parse(ProgressionScene::StoredRecord())[c.field].dump(), c.expected)
            << c.field << " saved as " << c.saved;
        EXPECT_EQ(world.CountLogs(LogType::Warning, "UserData: the saved"), c.warnings) << c.saved;
        // Claims the expected warnings one after another. It ends at the first call that finds no
        // further match.
        while (world.ExpectLog(LogType::Warning, "UserData: the saved")) {
        }
    }
}

TEST(UserDataStartUp, UnlockedPartCountCountsOnlyPartsThatExistAndAreNotDefault) {
    World world;
    ProgressionScene scene(world);
    // The second "A" is not counted again, "gone" matches no part, and "p0" adds nothing because
    // default parts are counted apart from this list.
    ProgressionScene::StoreRecord(WithField("unlockedPartIDs", R"(["A","gone","p0","A","C"])"));
    scene.Start();
    // "A" and "C", plus the one DEFAULT part.
    EXPECT_EQ(scene.userData->TotalPartsUnlocked(), 3);
}

// The sound manager is created after the record has loaded and the start-up notices have gone out,
// so it can't have learnt the settings from those notices. It has to end up with them on waking.
TEST(UserDataStartUp, SoundSettingsReachTheSoundManagerWhenItWakes) {
    World world;
    // The configuration supplies a bus named "SFX", which the test later asks about, and it is set
    // before the manager exists.
    auto config = std::make_shared<engine::AudioConfig>();
    config->buses = {{"SFX"}};
    engine::AudioMiddleware::Get().SetConfiguration(config);
    ProgressionScene scene(world);
    ProgressionScene::StoreRecord(WithField("enableSFX", "false"));  // music is off too
    scene.Start();

    Brightforge::Audio::SoundManager* sound = nullptr;
    world.Build([&] {
        sound =
            &engine::GameObject::Create("Sound").AddComponent<Brightforge::Audio::SoundManager>();
    });
    EXPECT_FALSE(sound->IsSfxEnabled());
    EXPECT_TRUE(engine::AudioMiddleware::Get().IsBusMuted("SFX"));
    EXPECT_TRUE(engine::AudioMiddleware::Get().ArePlaylistsMuted());
}

// Resuming after 30 minutes or more counts a new session, and exactly 30 is enough. Going into
// pause counts none, however long the gap: 45 minutes with paused set stays at 7. Both directions
// move lastActivity to the current time.
TEST(UserDataStartUp, SessionCountsResumesAfterThirtyMinutes) {
    struct Case {
        double minutesAway;
        bool paused;
        int sessions;
    } cases[] = {
        {29.0, false, 7}, {29.99, false, 7}, {30.0, false, 8}, {45.0, false, 8}, {45.0, true, 7}};
    // The same instant as lastActivity in kPlayedRecord, including its quarter second. Without the
    // 250 milliseconds the 30-minute case would be just 29:59.75 away and would count no session.
    const DateTime lastActivity{2025, 3, 14, 12, 0, 0, 250, DateTimeKind::Local};
    for (const Case& c : cases) {
        World world;
        ProgressionScene scene(world);
        ProgressionScene::StoreRecord(kPlayedRecord);
        scene.Start();
        // Created after Start, so the start-up notices are not included and the expected 0 speaks
        // for the pause message alone.
        RaiseCounter changes(UserData::OnDataChanged);
        DateTime::SetClockForTests(lastActivity.AddMinutes(c.minutesAway));
        world.engine().SendApplicationPause(c.paused);
        EXPECT_EQ(scene.userData->SessionCount(), c.sessions) << c.minutesAway;
        EXPECT_EQ(scene.userData->LastActivity(), lastActivity.AddMinutes(c.minutesAway));
        EXPECT_EQ(changes.count, 0);
    }
}

// The pause message saves by itself; the test makes no call to Save. The handler must set
// lastActivity before it writes the record, or the store would still hold the 12:00 of the earlier
// activity.
TEST(UserDataStartUp, PauseSaveHoldsThePausesLastActivity) {
    World world;
    ProgressionScene scene(world);
    ProgressionScene::StoreRecord(kPlayedRecord);
    scene.Start();
    const DateTime pause{2025, 3, 14, 16, 45, 0, 125, DateTimeKind::Local};
    DateTime::SetClockForTests(pause);
    world.engine().SendApplicationPause(true);
    EXPECT_EQ(engine::Json::parse(ProgressionScene::StoredRecord()).at("lastActivity"),
              pause.ToIsoString());
}

// The time away must be taken between instants, since local clock readings mislead on the two days
// when the clocks change. In March, 01:50 local is 00:50 UTC and the return at 01:15 UTC reads
// 03:15: 25 minutes, though the clock shows 85. In October, 02:40 is 00:40 UTC and 01:15 UTC reads
// 02:15: 35 minutes, though the clock has gone back by 25.
TEST(UserDataStartUp, TimeAwayIsMeasuredBetweenUtcInstantsAcrossDaylightSaving) {
    // Central European rules in POSIX form: one hour ahead of UTC, two from the last Sunday in
    // March to the last Sunday in October. Both cases fall on those Sundays.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        const char* lastActivity;
        DateTime resumeUtc;
        int sessions;
    } cases[] = {
        // 25 minutes away although the clock moved forward an hour.
        {"2025-03-30T01:50:00+01:00", DateTime(2025, 3, 30, 1, 15, 0, DateTimeKind::Utc), 7},
        // 35 minutes away although the clock moved back an hour.
        {"2025-10-26T02:40:00+02:00", DateTime(2025, 10, 26, 1, 15, 0, DateTimeKind::Utc), 8},
    };
    for (const Case& c : cases) {
        World world;
        ProgressionScene scene(world);
        engine::Json record = engine::Json::parse(kPlayedRecord);
        record["lastActivity"] = c.lastActivity;
        ProgressionScene::StoreRecord(record.dump());
        scene.Start();
        DateTime::SetClockForTests(c.resumeUtc);
        world.engine().SendApplicationPause(false);
        EXPECT_EQ(scene.userData->SessionCount(), c.sessions) << c.lastActivity;
    }
}
