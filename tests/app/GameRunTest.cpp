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

std::string StoredSave(const ScratchFolder& data) {
    auto rows = OpenStore(data).Run("SELECT value FROM preferences WHERE key = 'SaveData'").rows;
    return rows.empty() ? "" : rows[0][0];
}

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
    auto first = RunGame({"--data-dir", data.path().string(), "--frames", "3"});
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(Has(first.output, "[saber] quit: save written")) << first.output;
    EXPECT_TRUE(Has(first.output, "[saber] logs: ")) << first.output;
    std::string before = StoredSave(data);
    ASSERT_FALSE(before.empty());

    for (int signal : {SIGTERM, SIGINT}) {
        auto stopped = RunGame({"--data-dir", data.path().string(), "--frames", "1000000000"},
                               [&](const std::string& line, pid_t game) {
                                   if (Has(line, "[saber] player record:")) kill(game, signal);
                               });
        EXPECT_EQ(stopped.status, 0) << stopped.output;
        EXPECT_TRUE(Has(stopped.output, "stopping on signal " + std::to_string(signal)))
            << stopped.output;
        EXPECT_TRUE(Has(stopped.output, "[saber] quit: save written")) << stopped.output;
        std::string after = StoredSave(data);
        EXPECT_GT(LastActivity(after), LastActivity(before));
        before = after;
    }
}

TEST(GameRun, StoreLockedAtStartKeepsTheSaveAndFailsTheRun) {
    ScratchFolder data;
    ASSERT_EQ(RunGame({"--data-dir", data.path().string(), "--frames", "3"}).status, 0);
    std::string before = StoredSave(data);
    SqliteDatabase other = OpenStore(data);
    ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE").ok());
    auto locked = RunGame({"--data-dir", data.path().string(), "--frames", "3"});
    ASSERT_TRUE(other.Run("COMMIT").ok());
    EXPECT_EQ(locked.status, 4) << locked.output;
    EXPECT_TRUE(
        Has(locked.output, "quit: the save was not written: the stored save could not be read"))
        << locked.output;
    EXPECT_FALSE(Has(locked.output, "quit: save written"));
    EXPECT_EQ(StoredSave(data), before);
}

TEST(GameRun, LogsLineOnlyWhenTheRunFolderExists) {
    ScratchFolder data;
    std::ofstream(data / "Logs") << "a file where the logs folder should be";
    auto run = RunGame({"--data-dir", data.path().string(), "--frames", "1"});
    EXPECT_FALSE(Has(run.output, "[saber] logs: ")) << run.output;
    EXPECT_TRUE(Has(run.output, "no log files for this run")) << run.output;
}
