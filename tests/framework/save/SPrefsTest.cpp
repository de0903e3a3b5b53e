/*
 * Writes values through SPrefs, then looks at the same entries from below with PlayerPrefs and
 * Cryptor. On the way down a salt for the value's type is put before the name, the result is
 * hashed into the entry's name, and the value is turned into text and enciphered. On the way back
 * a missing, undecipherable or unparsable entry gives the caller's default. The fixture points the
 * store at a scratch folder and sets a fixed key and salts, which makes stored names and texts
 * repeatable. The last tests spoil the settings or the store itself and check the return values
 * and the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include "engine/config/Settings.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/Cryptor.h"
#include "framework/save/SPrefs.h"
#include "support/Scratch.h"

using engine::PlayerPrefs;
using engine::Settings;
using testsupport::LogRecorder;
using testsupport::ScratchFolder;

namespace {

// Stored names and texts below were computed with sha1sum and openssl for this key and these
// salts (see CryptorTest.cpp).
constexpr const char* kKey = "t3stk3y0fth3sav3st0r3abcdefghij0";

class SPrefsTest : public ::testing::Test {
protected:
    // The data path is set before the store is closed, so that the next use of PlayerPrefs opens a
    // file in this test's own folder.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.path().string());
        PlayerPrefs::Close();
        UseTestSettings();
    }
    // Runs while the folder member still exists, so the store lets go of its file before the
    // fixture is destroyed. Settings are shared by the whole process, hence the overrides are
    // cleared for the next test.
    void TearDown() override {
        PlayerPrefs::Close();
        Settings::ClearOverrides();
    }

    // Static and separate from SetUp because it is also called in the middle of a test, to put
    // back a setting that was spoiled there. The four salts have to differ from one another.
    static void UseTestSettings() {
        Settings::Set("saveCipherKey", kKey);
        Settings::Set("saveStringSalt", "Str1ngSa");
        Settings::Set("saveIntSalt", "Int0Salt");
        Settings::Set("saveFloatSalt", "Fl0atSal");
        Settings::Set("saveBoolSalt", "B00lSalt");
    }

    // The deciphered text of the engine entry for salt + name.
    static std::string StoredText(const std::string& saltedName) {
        // Goes round the typed getters, so a test sees the exact text that was written and not a
        // value parsed from it.
        return Cryptor::Decrypt(PlayerPrefs::GetString(Cryptor::Hash(saltedName)));
    }

    ScratchFolder folder;
    LogRecorder log;
};

TEST_F(SPrefsTest, StoredEntriesMatchIndependentlyComputedOnes) {
    const std::string document = R"({"UserData":"{\"coins\":5}"})";
    ASSERT_TRUE(SPrefs::SetString("SaveData", document));
    ASSERT_TRUE(SPrefs::SetInt("coins", 42));
    ASSERT_TRUE(SPrefs::SetFloat("vol", 0.5f));
    ASSERT_TRUE(SPrefs::SetBool("music", true));

    // Rows are in ascending order of the hashed name, the order Keys() has to return, and not in
    // the order of writing: SaveData is written first but is the last row. Its 28 bytes fill two
    // 16-byte blocks, which makes 44 base64 characters; the short values fill one block, 24
    // characters.
    const std::pair<const char*, const char*> expected[] = {
        {"5fcd97131dd0ec2d31f8c26567cb4cb54b6cd392", "/L2srQ7Vj0EBiRtqGP2+Cg=="},
        {"933eb5ab3c023c23f31bb5e623534ce3b69ed78b", "FAs8/oDJSj2zqlp4HCKVLQ=="},
        {"a811652c602f1a9921848f750ee7309076ec66d3", "dDpNDZ9tgJKcdmvQ+ikFvg=="},
        {"b54f538c75cda3b07542fbfcbce8dce969aa88bf",
         "bmDnI6XXQAXKs6ABT2720m3htX6/z0y/qnYuZ617Y2Q="},
    };
    auto keys = PlayerPrefs::Keys();
    // Has to stop the test on a mismatch, because the loop below uses the index of a key to read
    // the expected row.
    ASSERT_EQ(keys.size(), std::size(expected));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i], expected[i].first);
        EXPECT_EQ(PlayerPrefs::GetString(keys[i]), expected[i].second) << keys[i];
    }

    // ECB without a random vector: rewriting a value gives the same text.
    SPrefs::SetString("SaveData", document);
    EXPECT_EQ(PlayerPrefs::GetString(expected[3].first), expected[3].second);
    EXPECT_EQ(SPrefs::GetString("SaveData"), document);
}

TEST_F(SPrefsTest, StoredNameIsAlways40LowercaseHexDigits) {
    // A SHA-1 digest has 20 bytes whatever the length of its input, so the empty name and the name
    // of 1000 characters both give 40 digits. The store is emptied on each pass so that exactly
    // one key is left to look at.
    for (const std::string& name : {std::string(), std::string("x"), std::string(1000, 'N')}) {
        PlayerPrefs::DeleteAll();
        SPrefs::SetString(name, "v");
        auto keys = PlayerPrefs::Keys();
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0].size(), 40u);
        EXPECT_EQ(keys[0].find_first_not_of("0123456789abcdef"), std::string::npos) << keys[0];
    }
}

TEST_F(SPrefsTest, StringDefaultsAndTheEmptyText) {
    EXPECT_EQ(SPrefs::GetString("never"), "");
    EXPECT_EQ(SPrefs::GetString("never", "d"), "d");
    EXPECT_FALSE(SPrefs::HasKey("never"));

    ASSERT_TRUE(SPrefs::SetString("empty", ""));
    // Empty text is stored as empty text, not as an enciphered block of padding. The "absent"
    // default tells an entry that holds nothing from an entry that does not exist.
    EXPECT_EQ(PlayerPrefs::GetString(Cryptor::Hash("Str1ngSaempty"), "absent"), "");
    EXPECT_EQ(SPrefs::GetString("empty", "d"), "");
    EXPECT_TRUE(SPrefs::HasKey("empty"));
    // The string entry does not answer for the int: the int salt leads to another hashed name,
    // which has no entry, so the default 3 comes back.
    EXPECT_EQ(SPrefs::GetInt("empty", 3), 3);

    // The literal is split before the "e" because a hex escape takes in all hex digits that
    // follow, and \x9F would otherwise swallow that letter. The text mixes two-byte UTF-8
    // characters with a length of many cipher blocks.
    const std::string text =
        "Gr\xC3\xBC\xC3\x9F"
        "e " +
        std::string(5000, 'z');
    SPrefs::SetString("long", text);
    EXPECT_EQ(SPrefs::GetString("long"), text);
}

TEST_F(SPrefsTest, EachTypeHasItsOwnEntryYetHasKeyAndDeleteKeySeeAll) {
    struct Case {
        const char* type;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"string", [] { SPrefs::SetString("name", "7"); }},
        {"int", [] { SPrefs::SetInt("name", 7); }},
        {"float", [] { SPrefs::SetFloat("name", 7); }},
        {"bool", [] { SPrefs::SetBool("name", true); }},
    };
    // Each pass starts from an empty store, so only the getter of the pass's own type may find
    // something. In the int pass GetInt gives 7, while the other three getters give their
    // defaults.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        c.set();
        const std::string type = c.type;
        EXPECT_EQ(SPrefs::GetString("name", "d"), type == "string" ? "7" : "d");
        EXPECT_EQ(SPrefs::GetInt("name", -1), type == "int" ? 7 : -1);
        EXPECT_EQ(SPrefs::GetFloat("name", -1), type == "float" ? 7 : -1);
        EXPECT_EQ(SPrefs::GetBool("name", false), type == "bool");
        EXPECT_TRUE(SPrefs::HasKey("name"));
        EXPECT_TRUE(SPrefs::DeleteKey("name"));
        EXPECT_FALSE(SPrefs::HasKey("name"));
        EXPECT_TRUE(PlayerPrefs::Keys().empty());
    }

    for (const auto& c : cases)
        c.set();
    // One name with four salts makes four entries, and a single DeleteKey has to remove them all.
    EXPECT_EQ(PlayerPrefs::Keys().size(), 4u);
    SPrefs::DeleteKey("name");
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    // Asking for a missing entry is ordinary use and must not log anything.
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(SPrefsTest, NumbersAndBooleansRoundTripAsText) {
    // The default 5 is not among the values, so a read that fell back to it would show up. The two
    // limits check that the full range survives the way through text.
    for (int value : {std::numeric_limits<int>::min(), -12, 0, std::numeric_limits<int>::max()}) {
        SPrefs::SetInt("i", value);
        EXPECT_EQ(SPrefs::GetInt("i", 5), value);
    }
    // Compared exactly: the stored text needs enough digits to give back the very same float, also
    // for 0.1f, which has no exact binary form.
    for (float value : {0.1f, -2.5e-7f, 1.5f, std::numeric_limits<float>::max()}) {
        SPrefs::SetFloat("f", value);
        EXPECT_EQ(SPrefs::GetFloat("f", 5), value);
    }
    SPrefs::SetInt("i", -12);
    EXPECT_EQ(StoredText("Int0Salti"), "-12");
    SPrefs::SetFloat("f", 1.5f);
    EXPECT_EQ(StoredText("Fl0atSalf"), "1.5");
    SPrefs::SetBool("b", false);
    EXPECT_EQ(StoredText("B00lSaltb"), "0");
    // The default is the opposite of the stored value, which proves that the entry was read.
    EXPECT_FALSE(SPrefs::GetBool("b", true));
    SPrefs::SetBool("b", true);
    EXPECT_EQ(StoredText("B00lSaltb"), "1");
    EXPECT_TRUE(SPrefs::GetBool("b"));
}

TEST_F(SPrefsTest, StoredTextThatDoesNotParseReadsTheDefault) {
    struct Case {
        const char* text;
        int asInt;   // with default -1
        int asBool;  // GetBool(default true): 1 true, 0 false
    };
    // The whole text has to be a number. "12x" is not cut to 12, " 3" does not have its blank
    // skipped, and "99999999999" is beyond a 32-bit int and gives the default, not a wrapped
    // value. For a bool, "0" reads as false and "7" as true.
    const Case cases[] = {
        {"7", 7, 1},    {"-1", -1, 1},          {"0", 0, 0},   {"", -1, 1}, {"12x", -1, 1},
        {"1.5", -1, 1}, {"99999999999", -1, 1}, {" 3", -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // SecureSetString takes a name that already carries its salt, which lets the test put
        // texts under a typed entry that the typed setters would not write.
        SPrefs::SecureSetString(SPrefs::INT_SALT() + "n", c.text);
        SPrefs::SecureSetString(SPrefs::BOOL_SALT() + "n", c.text);
        EXPECT_EQ(SPrefs::GetInt("n", -1), c.asInt);
        EXPECT_EQ(SPrefs::GetBool("n", true), c.asBool == 1);
    }
    SPrefs::SecureSetString(SPrefs::FLOAT_SALT() + "n", "abc");
    EXPECT_EQ(SPrefs::GetFloat("n", 2.5f), 2.5f);
    // A whole number without a decimal point is still a valid float.
    SPrefs::SecureSetString(SPrefs::FLOAT_SALT() + "n", "2");
    EXPECT_EQ(SPrefs::GetFloat("n", 2.5f), 2.0f);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(SPrefsTest, TamperedEntriesReadAsDefaultsAndTryGetStringKeepsThem) {
    EXPECT_EQ(SPrefs::TryGetString("SaveData").state, SPrefs::StringEntry::State::Missing);
    SPrefs::SetString("SaveData", "{}");
    auto good = SPrefs::TryGetString("SaveData");
    EXPECT_EQ(good.state, SPrefs::StringEntry::State::Deciphered);
    EXPECT_EQ(good.text, "{}");

    const std::string stringName = Cryptor::Hash("Str1ngSaSaveData");
    const std::string intName = Cryptor::Hash("Int0SaltSaveData");
    // The three texts fail at different points: the first is not base64, the second decodes to
    // three bytes and so is no whole block, and the third has the right length of 16 bytes but
    // still does not decipher.
    for (const char* stored : {"not base64!", "QUJD", "aD79g8eT/0ChDLqJdfzskA=="}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(stringName, stored);
        PlayerPrefs::SetString(intName, stored);
        EXPECT_EQ(SPrefs::GetString("SaveData", "d"), "d");
        EXPECT_EQ(SPrefs::GetInt("SaveData", 4), 4);
        auto entry = SPrefs::TryGetString("SaveData");
        EXPECT_EQ(entry.state, SPrefs::StringEntry::State::Undecipherable);
        // The raw stored text is handed back with the state, so the caller can keep a copy of an
        // entry it cannot read.
        EXPECT_EQ(entry.text, stored);
    }
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(SPrefsTest, DeleteAllRemovesPlainAndEncryptedEntries) {
    PlayerPrefs::SetString("plain", "x");
    SPrefs::SetString("secure", "y");
    // Both kinds of entry live in the same store, so this also removes what was written with
    // PlayerPrefs directly.
    EXPECT_TRUE(SPrefs::DeleteAll());
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_TRUE(SPrefs::Save());
}

TEST_F(SPrefsTest, UnusableSettingsAreReportedAndNothingIsStoredInClear) {
    struct Case {
        const char* setting;
        const char* value;
        const char* named;  // in the error
    };
    // An empty key, a key of the wrong length, a salt equal to another one and an empty salt. With
    // the third row an int and a string of the same name would share one hashed name.
    const Case cases[] = {
        {"saveCipherKey", "", "saveCipherKey"},
        {"saveCipherKey", "short-secret", "saveCipherKey"},
        {"saveIntSalt", "Str1ngSa", "saveIntSalt"},
        {"saveBoolSalt", "", "saveBoolSalt"},
    };
    // Written while the settings are good; it is the single entry the loop keeps counting.
    SPrefs::SetString("kept", "earlier");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + "=" + c.value);
        Settings::Set(c.setting, c.value);
        log.clear();
        // One bad setting blocks all types: with only the bool salt empty, string and int writes
        // fail as well.
        EXPECT_FALSE(SPrefs::SetString("k", "clear-text"));
        EXPECT_FALSE(SPrefs::SetInt("k", 1));
        EXPECT_EQ(SPrefs::GetString("kept", "d"), "d");
        // Failed differs from Undecipherable: the entry itself is intact, and it reads as
        // "earlier" again once the settings are back.
        EXPECT_EQ(SPrefs::TryGetString("kept").state, SPrefs::StringEntry::State::Failed);
        EXPECT_EQ(PlayerPrefs::Keys().size(), 1u);
        // Without this check an empty log would pass the loop below, which would have nothing to
        // look at.
        ASSERT_FALSE(log.errors().empty());
        for (const auto& error : log.errors())
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // The errors name the setting but must reveal neither the value being saved nor the key.
        EXPECT_FALSE(log.anyContains("clear-text"));
        EXPECT_FALSE(log.anyContains("short-secret"));
        UseTestSettings();
    }
    EXPECT_EQ(SPrefs::GetString("kept"), "earlier");
}

TEST_F(SPrefsTest, StoreThatCannotWriteIsReportedToTheCaller) {
    // A plain file stands where the path needs a folder, so the database below it cannot be
    // opened.
    std::ofstream(folder / "blocker") << "";
    PlayerPrefs::Open(folder / "blocker" / "prefs.sqlite");
    // Drops whatever Open has logged, so the one error counted below belongs to the write.
    log.clear();
    EXPECT_FALSE(SPrefs::SetString("SaveData", "{}"));
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(SPrefs::GetString("SaveData", "d"), "d");
}

}  // namespace
