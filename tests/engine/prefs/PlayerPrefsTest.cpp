/*
 * Exercises the static PlayerPrefs store against a real SQLite file in a scratch folder: typed
 * round trips, key listing, durability, and behaviour when the file is unusable, locked or
 * read-only. The store is shared by the whole process and opens its file on first use, so the
 * fixture sets the data path and closes the store around each test. A log recorder shows which
 * operations report errors, and a second raw connection looks at the file, or locks it, from
 * outside.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqliteDatabase.h"
#include "support/Scratch.h"

using engine::PlayerPrefs;
using testsupport::LogRecorder;
using testsupport::ScratchFolder;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.path().string());
        // Drops any connection left open earlier, so that the next use opens the file under the
        // new path.
        PlayerPrefs::Close();
    }
    // Runs before the fixture's members are destroyed, so the store has let go of its file before
    // the scratch folder goes.
    void TearDown() override { PlayerPrefs::Close(); }

    // A second connection to the store's file, as another process would have.
    engine::SqliteDatabase OtherConnection() {
        std::string error;
        auto db = engine::SqliteDatabase::Open(PlayerPrefs::File(), 0, error);
        EXPECT_TRUE(db) << error;
        return std::move(*db);
    }

    // GoogleTest builds a new fixture object for each test, so keys written by one test don't show
    // up in another.
    ScratchFolder folder;
    LogRecorder log;
};

TEST_F(PlayerPrefsTest, EachTypeRoundTripsAndMissingKeysGiveDefaults) {
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    // The explicit length 10 keeps the embedded nul and the text after it (3 + 1 + 6 bytes);
    // without it the string would end at "nul".
    const std::string strings[] = {"", "plain", std::string("nul\0inside", 10),
                                   "h\xC3\xA4llo \xE2\x9C\x93", std::string(100000, 'x')};
    for (const auto& value : strings) {
        ASSERT_TRUE(PlayerPrefs::SetString("s", value));
        EXPECT_TRUE(PlayerPrefs::HasKey("s"));
        // The non-empty default tells a stored empty string from a missing key.
        EXPECT_EQ(PlayerPrefs::GetString("s", "fallback"), value);
    }
    for (int value : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()}) {
        ASSERT_TRUE(PlayerPrefs::SetInt("i", value));
        EXPECT_EQ(PlayerPrefs::GetInt("i", 42), value);
    }
    // The comparison is exact, so storage must keep full float precision, from the smallest
    // subnormal (1e-45f) up to the largest value and infinity.
    const float floats[] = {0.1f, -2.5e-7f, 1e-45f, std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : floats) {
        ASSERT_TRUE(PlayerPrefs::SetFloat("f", value));
        EXPECT_EQ(PlayerPrefs::GetFloat("f", 42), value);
    }
    // -0.0f compares equal to 0.0f and NaN is unequal even to itself, so these two need signbit
    // and isnan.
    PlayerPrefs::SetFloat("f", -0.0f);
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("f", 1)));
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("f", 1)));
    // Reading a missing key is normal use and must not log anything.
    EXPECT_TRUE(log.messages().empty());
}

// An entry remembers its type. A getter of another type returns its default without converting the
// value or harming the entry.
TEST_F(PlayerPrefsTest, GetterOfAnotherTypeReadsItsDefault) {
    PlayerPrefs::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);

    // A number-like string is still a string; setting it replaces the int entry.
    PlayerPrefs::SetString("k", "12");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "12");
    EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"k"});

    // A key holds one entry whatever its type, so the float takes the place of the string.
    PlayerPrefs::SetFloat("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
}

TEST_F(PlayerPrefsTest, KeysHasKeyAndDeleteKey) {
    for (const char* key : {"b", "a", "c"})
        PlayerPrefs::SetInt(key, 1);
    // Keys come back sorted, not in the order b, a, c in which they were set.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(PlayerPrefs::DeleteKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("b", -1), -1);
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"a", "c"}));
    // Deleting a key that doesn't exist counts as success and logs nothing.
    EXPECT_TRUE(PlayerPrefs::DeleteKey("never-set"));
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(PlayerPrefsTest, KeysAndValuesNeverChangeTheSql) {
    // Pasted into an INSERT statement, this text would close the quote, store an int entry "x" and
    // drop the table. Bound as a parameter it is plain data.
    const std::string hostile = "x', 'int', '1'); DROP TABLE preferences; --";
    PlayerPrefs::SetString("other", "kept");
    ASSERT_TRUE(PlayerPrefs::SetString(hostile, hostile));
    EXPECT_EQ(PlayerPrefs::GetString(hostile), hostile);
    EXPECT_EQ(PlayerPrefs::GetString("other"), "kept");
    EXPECT_EQ(PlayerPrefs::Keys().size(), 2u);
    // Would read 1 if the text had been run as SQL.
    EXPECT_EQ(PlayerPrefs::GetInt("x", -1), -1);
}

TEST_F(PlayerPrefsTest, ValuesPersistAcrossCloseAndOpen) {
    PlayerPrefs::SetString("name", "value");
    PlayerPrefs::SetInt("count", 3);
    const auto file = folder / "prefs.sqlite";
    EXPECT_EQ(PlayerPrefs::File(), file);
    EXPECT_TRUE(std::filesystem::exists(file));

    PlayerPrefs::Close();
    ScratchFolder elsewhere;
    // With the store closed, a new data path leads to a different file, so the old values are
    // absent there.
    engine::Application::SetPersistentDataPath(elsewhere.path().string());
    EXPECT_EQ(PlayerPrefs::GetString("name", "none"), "none");

    PlayerPrefs::Close();
    // An explicit path takes precedence over the data path, which still points to the other
    // folder.
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "value");
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
}

TEST_F(PlayerPrefsTest, EachWriteIsCommittedAtOnce) {
    PlayerPrefs::SetString("k", "v");
    // SQLite shows other connections committed data only, so finding the row here proves the write
    // needed neither Save nor Close.
    auto other = OtherConnection();
    auto rows = other.Run("SELECT type, value FROM preferences WHERE key = 'k'").rows;
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"string", "v"}}));

    PlayerPrefs::DeleteKey("k");
    EXPECT_TRUE(other.Run("SELECT 1 FROM preferences WHERE key = 'k'").rows.empty());
}

TEST_F(PlayerPrefsTest, DeleteAllKeepsOtherApplicationsEntries) {
    PlayerPrefs::SetString("mine", "x");
    PlayerPrefs::SetInt("k2", 1);
    auto other = OtherConnection();
    // The key "mine" now exists under two applications. The insert succeeds because entries are
    // told apart by application as well as key.
    for (const char* key : {"mine", "theirs"})
        ASSERT_TRUE(
            other.Run("INSERT INTO preferences VALUES ('com.other.game', ?1, 'string', 'v')", {key})
                .ok());
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"k2", "mine"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("theirs"));

    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    auto left = other.Run("SELECT app, key FROM preferences ORDER BY key").rows;
    EXPECT_EQ(left, (std::vector<std::vector<std::string>>{{"com.other.game", "mine"},
                                                           {"com.other.game", "theirs"}}));
}

TEST_F(PlayerPrefsTest, UnusableFileLogsAnErrorAndReadsDefaults) {
    const std::string notADatabase(4096, 'z');
    struct Case {
        const char* what;
        std::filesystem::path file;
    };
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the store tries to open it.
    std::ofstream(folder / "garbage.sqlite") << notADatabase;
    std::filesystem::create_directories(folder / "folder.sqlite");
    const Case cases[] = {{"parent is a file", folder / "blocker" / "prefs.sqlite"},
                          {"not a database", folder / "garbage.sqlite"},
                          {"a folder", folder / "folder.sqlite"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Error counts below start from zero for each case.
        log.clear();
        EXPECT_FALSE(PlayerPrefs::Open(c.file));
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find("'" + c.file.string() + "'"), std::string::npos)
            << log.errors()[0];

        EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
        EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
        EXPECT_TRUE(PlayerPrefs::Keys().empty());
        // ReadString tells a failed read from a missing key, which the plain getters can't do
        // because both give the default.
        auto read = PlayerPrefs::ReadString("k");
        EXPECT_EQ(read.state, PlayerPrefs::StringRead::State::Failed);
        EXPECT_NE(read.error.find("'" + c.file.string() + "'"), std::string::npos) << read.error;
        // One error from Open and one each from GetInt, GetString, HasKey, Keys and ReadString
        // make six.
        EXPECT_EQ(log.errors().size(), 6u) << "every use tries to open the file again";

        EXPECT_FALSE(PlayerPrefs::SetString("k", "secret-value"));
        EXPECT_EQ(log.errors().size(), 7u);
        EXPECT_FALSE(PlayerPrefs::Save());
        // Stored values may be private, so error messages must not contain them.
        EXPECT_FALSE(log.anyContains("secret-value"));
    }
    std::ifstream garbage(folder / "garbage.sqlite");
    // A failed open must leave a foreign file's bytes as they were.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(garbage), {}), notADatabase);
}

TEST_F(PlayerPrefsTest, WriteAfterFailedOpenTriesAgain) {
    std::ofstream(folder / "late") << "";
    const auto file = folder / "late" / "prefs.sqlite";
    EXPECT_FALSE(PlayerPrefs::Open(file));
    std::filesystem::remove(folder / "late");
    // The store remembers the path that failed and tries it again on the next use. The blocking
    // file is gone by now, so the missing folder has to be created too.
    EXPECT_TRUE(PlayerPrefs::SetInt("k", 4));
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
    EXPECT_EQ(PlayerPrefs::File(), file);
}

TEST_F(PlayerPrefsTest, LockedDatabaseIsReportedAndKeepsTheOldValue) {
    PlayerPrefs::SetString("k", "old");
    auto other = OtherConnection();
    // An exclusive transaction held by the other connection blocks the store's writes and, as the
    // next read shows, its reads.
    ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE").ok());

    EXPECT_FALSE(PlayerPrefs::SetString("k", "secret-new"));
    // A read that fails on the lock gives the caller's default, not the old value. Together with
    // the refused write, that makes two errors.
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    ASSERT_EQ(log.errors().size(), 2u);
    for (const auto& error : log.errors()) {
        EXPECT_NE(error.find(PlayerPrefs::File().string()), std::string::npos) << error;
        EXPECT_NE(error.find("locked"), std::string::npos) << error;
    }
    EXPECT_FALSE(log.anyContains("secret-new"));

    ASSERT_TRUE(other.Run("COMMIT").ok());
    // The store recovers once the lock is released, with no Close or Open in between.
    EXPECT_EQ(PlayerPrefs::GetString("k"), "old");
    EXPECT_TRUE(PlayerPrefs::SetString("k", "new"));
    EXPECT_EQ(PlayerPrefs::GetString("k"), "new");
}

TEST_F(PlayerPrefsTest, ReadOnlyFileKeepsReadsAndReportsWrites) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    PlayerPrefs::SetInt("k", 1);
    // Closing first makes the next read reopen the file under the new permissions.
    PlayerPrefs::Close();
    const auto file = folder / "prefs.sqlite";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    // The folder loses write permission as well, since SQLite creates its journal beside the
    // database. The execute bit stays so that the file can still be reached.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_FALSE(PlayerPrefs::SetInt("k", 2));
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    // Only the refused write is reported; opening and reading a read-only file log nothing.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(file.string()), std::string::npos);
    // Deleting files needs write permission on their folder, so it is given back for the cleanup.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

}  // namespace
