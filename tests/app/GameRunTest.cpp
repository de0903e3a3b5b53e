/*
 * Runs the built game as a child process and judges it from outside: by its exit status, its
 * printed lines and the save it leaves in the SQLite store. The tests work in scratch folders, and
 * several runs on one folder show what is kept from run to run. The content tests also copy the
 * assets, put one fault into the copy and start the game on it, so the built-in content stays as
 * it is.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameProcess.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/prefs/SqliteDatabase.h"
#include "support/Scratch.h"

using apptest::RunGame;
using engine::Json;
using engine::SqliteDatabase;
using testsupport::ScratchFolder;

namespace {

SqliteDatabase OpenStore(const ScratchFolder& data) {
    std::string error;
    auto db = SqliteDatabase::Open(data / "prefs.sqlite", 1000, error);
    EXPECT_TRUE(db) << error;
    return std::move(*db);
}

// The raw text of the save, or an empty string when the store has no such row. The connection is a
// temporary that ends with its statement, so it is not held open while a later game runs.
std::string StoredSave(const ScratchFolder& data) {
    auto rows = OpenStore(data).Run("SELECT value FROM preferences WHERE key = 'SaveData'").rows;
    return rows.empty() ? "" : rows[0][0];
}

// Parses twice because the save is a JSON object whose UserData is itself a string of JSON. A save
// must exist: an empty text makes the parse throw.
Json StoredRecord(const ScratchFolder& data) {
    return Json::parse(Json::parse(StoredSave(data)).at("UserData").get<std::string>());
}

// Takes the save's text instead of the folder, so that a save read earlier can be compared with
// the one that replaced it.
engine::DateTime LastActivity(const std::string& document) {
    Json record = Json::parse(Json::parse(document).at("UserData").get<std::string>());
    return *engine::DateTime::ParseIso(record.at("lastActivity").get<std::string>());
}

bool Has(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

}  // namespace

TEST(GameRun, PoliteStopRunsTheQuitPathWithItsSave) {
    ScratchFolder data;
    // A short run that ends by its frame count leaves the first save, the baseline for the signal
    // runs below.
    auto first = RunGame({"--data-dir", data.path().string(), "--frames", "3"});
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(Has(first.output, "[saber] quit: save written")) << first.output;
    EXPECT_TRUE(Has(first.output, "[saber] logs: ")) << first.output;
    std::string before = StoredSave(data);
    ASSERT_FALSE(before.empty());

    for (int signal : {SIGTERM, SIGINT}) {
        // The frame count is far too high to be reached, so it is the signal that ends the run.
        auto stopped = RunGame({"--data-dir", data.path().string(), "--frames", "1000000000"},
                               [&](const std::string& line, pid_t game) {
                                   // Waits for the game's own line about the player record, so the
                                   // signal arrives at a known point of the run and not at some
                                   // moment of its start.
                                   if (Has(line, "[saber] player record:")) kill(game, signal);
                               });
        // A process ended by the signal itself does not exit normally, and RunGame would leave the
        // status at -1; 0 shows that the game handled the signal and quit by itself.
        EXPECT_EQ(stopped.status, 0) << stopped.output;
        EXPECT_TRUE(Has(stopped.output, "stopping on signal " + std::to_string(signal)))
            << stopped.output;
        EXPECT_TRUE(Has(stopped.output, "[saber] quit: save written")) << stopped.output;
        std::string after = StoredSave(data);
        // A later activity time proves that this run wrote the save, since the text left by the
        // run before would compare equal.
        EXPECT_GT(LastActivity(after), LastActivity(before));
        // The SIGINT run is measured against the save of the SIGTERM run, not against the first
        // one.
        before = after;
    }
}

TEST(GameRun, StoreLockedAtStartKeepsTheSaveAndFailsTheRun) {
    ScratchFolder data;
    ASSERT_EQ(RunGame({"--data-dir", data.path().string(), "--frames", "3"}).status, 0);
    // Read before the lock is taken, as the reference for the comparison at the end.
    std::string before = StoredSave(data);
    // Kept in a variable because the exclusive transaction lasts only as long as its connection,
    // and it has to span the whole run of the game.
    SqliteDatabase other = OpenStore(data);
    ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE").ok());
    auto locked = RunGame({"--data-dir", data.path().string(), "--frames", "3"});
    // Ends the lock before StoredSave reads the store through another connection.
    ASSERT_TRUE(other.Run("COMMIT").ok());
    EXPECT_EQ(locked.status, 4) << locked.output;
    EXPECT_TRUE(
        Has(locked.output, "quit: the save was not written: the stored save could not be read"))
        << locked.output;
    EXPECT_FALSE(Has(locked.output, "quit: save written"));
    // The run could not read the save, so writing one at quit would have replaced the player's
    // progress; the text must be unchanged.
    EXPECT_EQ(StoredSave(data), before);
}

TEST(GameRun, LogsLineOnlyWhenTheRunFolderExists) {
    ScratchFolder data;
    // A plain file takes the name of the logs folder, so the game cannot create a folder there.
    // The stream is a temporary and closes the file before the game starts.
    std::ofstream(data / "Logs") << "a file where the logs folder should be";
    auto run = RunGame({"--data-dir", data.path().string(), "--frames", "1"});
    EXPECT_FALSE(Has(run.output, "[saber] logs: ")) << run.output;
    EXPECT_TRUE(Has(run.output, "no log files for this run")) << run.output;
}

namespace {

// A copy of the built-in content with one text replaced in one file.
struct BrokenContent {
    // Relative to Resources/Content in the assets folder.
    const char* file;
    // An empty `from` means that the file is deleted instead of edited.
    std::string from, to;
    // Text the game's output must contain; when empty, the output is not checked.
    std::string error;
};

// Returns the root of the copy, ready to be passed as --assets. BF_ASSETS must name the built-in
// assets folder in the test's environment.
std::filesystem::path CopyWithFault(const ScratchFolder& scratch, const BrokenContent& fault) {
    const auto assets = scratch / "assets";
    std::filesystem::copy(std::getenv("BF_ASSETS"), assets,
                          std::filesystem::copy_options::recursive);
    const auto file = assets / "Resources" / "Content" / fault.file;
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file is closed for reading before it is removed or written again below.
    in.close();
    if (fault.from.empty()) {
        std::filesystem::remove(file);
        return assets;
    }
    // Only the first occurrence is replaced, so `from` has to be specific enough to hit the
    // intended item.
    auto at = text.find(fault.from);
    // Reports a text that is no longer in the content; otherwise the game would run on an intact
    // copy and the failure would be hard to trace to its cause.
    EXPECT_NE(at, std::string::npos) << fault.file << ": " << fault.from;
    if (at != std::string::npos) text.replace(at, fault.from.size(), fault.to);
    std::ofstream(file) << text;
    return assets;
}

// Runs the game for `frames` frames on a copy of the built-in content with `fault`, both in
// `scratch`.
apptest::Outcome RunWithFault(const ScratchFolder& scratch, const BrokenContent& fault,
                              const char* frames) {
    auto assets = CopyWithFault(scratch, fault);
    auto run = RunGame({"--data-dir", (scratch / "data").string(), "--assets", assets.string(),
                        "--frames", frames});
    // Checked here for the callers, which add their own checks of the exit status.
    EXPECT_TRUE(fault.error.empty() || Has(run.output, fault.error)) << run.output;
    return run;
}

}  // namespace

TEST(GameRun, BrokenContentStopsTheStartWithItsError) {
    // Several values sit just past a limit: 21 slots where 20 is the most, 100000 gems over a cap
    // of 99999, a multiplier of 101 over 100. 4294967301 is 2^32 + 5, which would pass as a
    // harmless 5 if it were cut to 32 bits, and 1e400 is too large for a double. The last three
    // cases break a reference from one library to another, so each file is valid by itself.
    const BrokenContent faults[] = {
        {"PartsLibrary.json", R"("partsPerSaber": 4)", R"("partsPerSaber": 0)",
         "PartsLibrary.json: $.constants.partsPerSaber: expected at least 1 part per saber"},
        {"PartsLibrary.json", R"("partsPerSaber": 4)", R"("partsPerSaber": 4294967301)",
         "$.constants.partsPerSaber: expected an integer from -2147483648 to 2147483647"},
        {"PartsLibrary.json", R"("partsPerSaber": 4)", R"("partsPerSaber": 1e400)",
         "PartsLibrary.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
        {"PartsLibrary.json", R"("GRIP",)", R"("POMMEL",)",
         "$.constants.buildOrder: expected each part kind exactly once"},
        {"GameSettingsLibrary.json", R"("startingInventorySlots": 2)",
         R"("startingInventorySlots": 21)",
         "$.constants.startingInventorySlots: expected from "
         "1 to 20 slots"},
        {"GameSettingsLibrary.json", R"("amount": 10)", R"("amount": 100000)",
         "$.constants.startingCurrenciesAndAmounts[1].amount: expected an amount from 0 to the "
         "cap of \"gems\" (99999)"},
        {"GameSettingsLibrary.json", R"("multiplier": 3.0)", R"("multiplier": 101)",
         "expected a multiplier from 0 to 100"},
        {"RanksLibrary.json", R"("reachedAtLevel": 4)", R"("reachedAtLevel": 1)",
         "RanksLibrary.json: $.content: expected ranks sorted by reachedAtLevel"},
        {"PlanetLibrary.json", R"("destructionPercent": 0.6)", R"("destructionPercent": 0)",
         "the level \"verdis_1\" has a fault, so the library cannot be loaded"},
        {"LanguageLibrary.json", "", "", "'Content/LanguageLibrary' does not exist"},
        {"PartsLibrary.json", R"("unlockType": "DEFAULT")", R"("unlockType": "ADS")",
         "PartsLibrary.json: $.pommels: expected at least one part with the unlockType DEFAULT"},
        {"GiftLibrary.json", R"("partID": "pommel_comet")", R"("partID": "pommel_gone")",
         "partID: expected the id of a part in Content/PartsLibrary "
         "(there is no \"pommel_gone\")"},
        {"PlanetLibrary.json", R"("orderId": "order_scout")", R"("orderId": "order_gone")",
         "expected the id of a customer order in Content/CustomerRequestLibrary (there is no "
         "\"order_gone\")"},
        {"CustomerRequestLibrary.json", R"("partsOverride": [])",
         R"("partsOverride": ["grip_gone"])",
         "partsOverride[0]: expected the id of a part in Content/PartsLibrary (there is no "
         "\"grip_gone\")"},
    };
    for (const auto& fault : faults) {
        // Names the case in a failure message, since the loop runs the same lines for each fault.
        SCOPED_TRACE(fault.error);
        // Each case needs a fresh folder: the recursive copy does not overwrite, so it would throw
        // on the files of the case before.
        ScratchFolder scratch;
        auto run = RunWithFault(scratch, fault, "1");
        // Status 2 is the refusal to start, distinct from the 4 of a run whose save could not be
        // written.
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_TRUE(Has(run.output, "the game cannot start")) << run.output;
    }
}

// A fault of one item leaves that item out and the game starts without it.
TEST(GameRun, AnItemFaultFoundAtStartIsReportedAndTheRunGoesOn) {
    // One fault names a sound group that does not exist; the other gives a pommel the template of
    // a grip, which exists but holds the wrong kind of part.
    const BrokenContent faults[] = {
        {"PowerLibrary.json", R"("triggerSound": "Ability_SaberThrow")",
         R"("triggerSound": "Power_SaberThrow")",
         "PowerLibrary.json: $.content[1].triggerSound: expected the id of a sound group in "
         "Audio/AudioConfig (there is no \"Power_SaberThrow\")"},
        {"PartsLibrary.json", R"("Part_Pommel_Iron")", R"("Part_Grip_Ridged")",
         "Part template check: part \"pommel_iron\" (POMMEL) template \"Part_Grip_Ridged\" "
         "holds a GRIP part"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.error);
        ScratchFolder scratch;
        // RunWithFault checks that the fault is reported; status 0 shows that the run still
        // finished its three frames.
        EXPECT_EQ(RunWithFault(scratch, fault, "3").status, 0);
    }
}

TEST(GameRun, AnErrorWhileTheStartSceneIsBuiltIsLoggedAndShownOnce) {
    // The faulty currency is inserted in front of the others, hence index 0 in the path; its cap
    // is a text instead of a number.
    const std::string error = "CurrencyAssets.json: $.currencies[0].cap: expected an integer";
    ScratchFolder scratch;
    auto run = RunWithFault(scratch,
                            {"CurrencyAssets.json", R"("currencies": [)",
                             R"("currencies": [{"ID": "shards", "cap": "lots"},)", error},
                            "1");
    ASSERT_EQ(run.status, 0) << run.output;
    // Looks for a second occurrence after the first. If there is none at all, `first` is npos and
    // `first + 1` wraps to 0, so this check passes, but RunWithFault has already recorded the
    // missing error.
    auto first = run.output.find(error);
    EXPECT_EQ(run.output.find(error, first + 1), std::string::npos) << run.output;
    const std::string logs = "[saber] logs: ";
    auto at = run.output.find(logs);
    ASSERT_NE(at, std::string::npos) << run.output;
    // The path runs from the end of the marker to the end of its line. The marker has 14
    // characters, so with `at` 100 and `end` 150 the path starts at 114 and is 36 long.
    auto end = run.output.find('\n', at);
    std::ifstream log(
        std::filesystem::path(run.output.substr(at + logs.size(), end - at - logs.size())) /
        "Errors.log");
    std::string errors{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(Has(errors, error)) << errors;
}

// The scripted player on one data folder: the first run builds a saber and wins the first
// level, the second finds the saber and wins the second, the third fails the third level,
// retries and fails again; each run exits 0 only with its road completed.
TEST(GameRun, TheScriptedPlayerWinsTwoLevelsThenFailsAndRetries) {
    ScratchFolder data;
    const std::string folder = data.path().string();
    auto first = RunGame({"--data-dir", folder, "--autoplay"});
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(Has(first.output, "tapping save")) << first.output;
    EXPECT_TRUE(Has(first.output, "the level ended won")) << first.output;
    EXPECT_TRUE(Has(first.output,
                    "the road ends on the level-select screen with level verdis_2 "
                    "current"))
        << first.output;
    // The progress counts levels won, so one win moves it from 0 to 1.
    EXPECT_EQ(StoredRecord(data).at("levelProgress"), 1);

    auto second = RunGame({"--data-dir", folder, "--autoplay=win"});
    ASSERT_EQ(second.status, 0) << second.output;
    // Finding one saber shows that the first run's build was saved and loaded again; the missing
    // save tap below confirms that no second one was built.
    EXPECT_TRUE(Has(second.output, "1 saved sabers, so no build")) << second.output;
    EXPECT_FALSE(Has(second.output, "tapping save")) << second.output;
    EXPECT_TRUE(Has(second.output, "with level verdis_3 current")) << second.output;

    auto third = RunGame({"--data-dir", folder, "--autoplay=lose"});
    ASSERT_EQ(third.status, 0) << third.output;
    EXPECT_TRUE(Has(third.output, "the level ended failed with 0 of 9 targets cut"))
        << third.output;
    EXPECT_TRUE(Has(third.output, "tapping retry")) << third.output;
    EXPECT_TRUE(Has(third.output, "the road ends on the level-failed screen after a retry"))
        << third.output;
    Json record = StoredRecord(data);
    // The failed level leaves the progress at the 2 of the two wins.
    EXPECT_EQ(record.at("levelProgress"), 2);
    // One attempt in each winning run and two in the losing run, the first try and the retry: 1 +
    // 1 + 2 = 4.
    EXPECT_EQ(record.at("totalLevelAttempts"), 4);

    // A value outside the two accepted ones is refused with a message that lists them, instead of
    // falling back to a default road.
    auto unknown = RunGame({"--data-dir", folder, "--autoplay=draw"});
    EXPECT_NE(unknown.status, 0);
    EXPECT_TRUE(Has(unknown.output, "draw not in {win,lose}")) << unknown.output;
}
