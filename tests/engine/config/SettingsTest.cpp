/*
 * Checks where a named setting comes from: an override set in code wins over an environment
 * variable, which wins over a JSON file. It also checks that a bad file is reported once without
 * its values getting into the log. Overrides, the chosen file and the environment belong to the
 * whole process, so the fixture clears them after each test. A recorder collects the messages that
 * the tests count and search.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

#include "engine/config/Settings.h"
#include "support/Scratch.h"

using engine::Settings;
using testsupport::LogRecorder;
using testsupport::ScratchFolder;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Settings::ClearOverrides();
        Settings::SetFile({});
        // A variable set by a test and missing from this list would stay set for later tests.
        for (const char* name : {"BF_SETTING_B", "BF_SETTING_C", "BF_SETTING_D"})
            unsetenv(name);
    }

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        auto file = folder / name;
        // The unnamed stream closes here, so the file is complete when its path is returned.
        std::ofstream(file) << text;
        return file;
    }

    ScratchFolder folder;
    LogRecorder log;
};

TEST_F(SettingsTest, OverrideBeatsEnvironmentBeatsFile) {
    // Here a is in the file alone, b also in the environment, and c in all three places.
    Settings::SetFile(WriteFile("s.json", R"({"a": "file-a", "b": "file-b", "c": "file-c"})"));
    setenv("BF_SETTING_B", "env-b", 1);
    setenv("BF_SETTING_C", "env-c", 1);
    // A variable set to nothing still counts as present, so Get returns the empty text and not the
    // fallback.
    setenv("BF_SETTING_D", "", 1);
    Settings::Set("c", "override-c");

    EXPECT_EQ(Settings::Get("a"), "file-a");
    EXPECT_EQ(Settings::Get("b"), "env-b");
    EXPECT_EQ(Settings::Get("c"), "override-c");
    EXPECT_TRUE(Settings::Has("d"));
    EXPECT_EQ(Settings::Get("d", "fallback"), "");
    EXPECT_FALSE(Settings::Has("missing"));
    EXPECT_EQ(Settings::Get("missing", "fallback"), "fallback");

    Settings::ClearOverrides();
    EXPECT_EQ(Settings::Get("c"), "env-c");

    Settings::SetFile(WriteFile("t.json", R"({"a": "second"})"));
    EXPECT_EQ(Settings::Get("a"), "second");
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(SettingsTest, EnvironmentNames) {
    // Letters become capitals, and characters such as dots, dashes and spaces become underscores.
    const std::pair<const char*, const char*> cases[] = {
        {"saveCipherKey", "BF_SETTING_SAVECIPHERKEY"},
        {"sdk.app-key 2", "BF_SETTING_SDK_APP_KEY_2"},
        {"", "BF_SETTING_"},
    };
    for (auto [name, env] : cases)
        EXPECT_EQ(Settings::EnvironmentName(name), env) << name;
}

TEST_F(SettingsTest, BadFilesAreReportedOnceAndNeverQuoteValues) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: the file is missing
        const char* expected;
    };
    // Apart from the missing file, each text holds the marker value, so a message quoting the file
    // would be caught.
    const Case cases[] = {
        {"missing", std::nullopt, "missing or unreadable"},
        {"truncated", R"({"k": "s3cr3t-value)", "not valid JSON"},
        {"not an object", R"(["s3cr3t-value"])", "JSON object"},
        {"number out of range", R"({"k": 1e400, "s": "s3cr3t-value"})", "out of range"},
        {"not a string", R"({"k": 5, "ok": "s3cr3t-value"})", "setting 'k'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto file = folder / (std::string(c.what) + ".json");
        if (c.text) WriteFile(file.filename().string(), *c.text);
        Settings::SetFile(file);

        EXPECT_EQ(Settings::Get("k", "fallback"), "fallback");
        EXPECT_FALSE(Settings::Has("k"));
        // Two lookups ran above, yet the fault is logged once.
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(file.string()), std::string::npos) << log.errors()[0];
        EXPECT_NE(log.errors()[0].find(c.expected), std::string::npos) << log.errors()[0];
        EXPECT_FALSE(log.anyContains("s3cr3t"));
    }
    // Relies on the last case's file still being set: its bad entry is left out, but the good one
    // can be read.
    EXPECT_EQ(Settings::Get("ok"), "s3cr3t-value");
}

TEST_F(SettingsTest, ShippedFileHoldsTheEncryptedStoreKeyAndSalts) {
    // Must come first, since building a path from a null pointer is undefined.
    ASSERT_NE(std::getenv("BF_ASSETS"), nullptr) << "run through ctest, which sets BF_ASSETS";
    EXPECT_EQ(Settings::File(), std::filesystem::path(std::getenv("BF_ASSETS")) / "settings.json");
    EXPECT_TRUE(std::regex_match(Settings::Get("saveCipherKey"), std::regex("[a-z0-9]{32}")));
    std::set<std::string> salts;
    for (const char* name : {"saveStringSalt", "saveIntSalt", "saveFloatSalt", "saveBoolSalt"}) {
        auto salt = Settings::Get(name);
        EXPECT_TRUE(std::regex_match(salt, std::regex("[A-Za-z0-9]{8}"))) << name;
        salts.insert(salt);
    }
    // A set drops duplicates, so four entries mean that the four salts differ.
    EXPECT_EQ(salts.size(), 4u);
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
