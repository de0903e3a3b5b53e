/*
 * Checks which run folders are deleted for their age, and that each start of the logger gets a run
 * folder of its own. The first tests build a Logs folder in a temporary directory, set
 * modification times by hand, call DeleteOldRuns and look at what is left. The fixture tests reach
 * the same deletion by starting a logger on a prepared data folder. The last two work as a pair:
 * one starts this test program again as a child process, and the other is what the child runs,
 * with the data folder handed over in an environment variable.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "LoggerFixture.h"
#include "diagnostics/logging/OldRuns.h"
#include "engine/core/Application.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the child
// inherits the variable set with setenv.
extern char** environ;

namespace Brightforge::Logging {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::LoggerTest;
using testing::TempDir;

constexpr const char* kRunA = "0f8a3c2e-5b1d-4e6f-9a7b-1c2d3e4f5a6b";
constexpr const char* kRunB = "1a2b3c4d-5e6f-4a1b-8c2d-3e4f5a6b7c8d";
constexpr const char* kRunC = "2b3c4d5e-6f7a-4b2c-9d3e-4f5a6b7c8d9e";
constexpr const char* kRunD = "3c4d5e6f-7a8b-4c3d-8e4f-5a6b7c8d9e0f";
constexpr const char* kRunE = "4d5e6f7a-8b9c-4d4e-9f5a-6b7c8d9e0f1a";
// Passed as the name of the running session, which is kept whatever its age.
constexpr const char* kCurrent = "5e6f7a8b-9c0d-4e5f-8a6b-7c8d9e0f1a2b";

TEST(OldRuns, DeletesOnlyOldRunFoldersDirectlyUnderLogs) {
    TempDir dir;
    fs::path logs = dir.Path() / "Logs", outside = dir.Path() / "outside";
    fs::create_directories(logs);
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "not a log";
    // One clock reading serves both the file ages and the call, so the case of exactly 30 days
    // sits on the limit and does not drift past it while the test runs.
    const auto now = fs::file_time_type::clock::now();

    enum class Kind { Folder, File, LinkToOutside };
    struct Case {
        const char* what;
        std::string name;
        Kind kind;
        fs::file_time_type::duration age;
        bool deleted;
    };
    // The limit is inclusive: 30 days is deleted, 29 days and 23 hours is kept. The 90-day cases
    // are well past it, so each of them is kept for some reason other than age.
    const Case cases[] = {
        {"run exactly 30 days old", kRunA, Kind::Folder, 24h * 30, true},
        {"run 45 days old", kRunB, Kind::Folder, 24h * 45, true},
        {"run 29 days 23 hours old", kRunC, Kind::Folder, 24h * 29 + 23h, false},
        {"current run, however old", kCurrent, Kind::Folder, 24h * 90, false},
        {"folder without a run name", "crash-dumps", Kind::Folder, 24h * 90, false},
        {"run name in upper case", "6F7A8B9C-0D1E-4F6A-8B7C-8D9E0F1A2B3C", Kind::Folder, 24h * 90,
         false},
        {"file with a run name", kRunD, Kind::File, 24h * 90, false},
        {"link with a run name", kRunE, Kind::LinkToOutside, 24h * 90, false},
    };
    for (const Case& c : cases) {
        fs::path path = logs / c.name;
        if (c.kind == Kind::Folder) {
            fs::create_directory(path);
            std::ofstream(path / "Info.log") << "old lines";
            // Each run folder holds a link to the outside folder, so deleting a run has to remove
            // the link without descending into it.
            fs::create_directory_symlink(outside, path / "elsewhere");
        } else if (c.kind == Kind::File) {
            std::ofstream(path) << "a file";
        } else {
            fs::create_directory_symlink(outside, path);
        }
        // The time is set last because adding entries to a folder updates its modification time.
        // The link is left out because last_write_time follows links and would change the target.
        if (c.kind != Kind::LinkToOutside) fs::last_write_time(path, now - c.age);
    }
    // The target is made old too, so the link is not spared merely because its target looks
    // recent.
    fs::last_write_time(outside, now - 24h * 90);

    // The two are kRunA and kRunB.
    EXPECT_EQ(DeleteOldRuns(logs, kCurrent, now), 2u);
    // symlink_status looks at the entry itself, so the link case shows whether the link is still
    // there, whatever happened to its target.
    for (const Case& c : cases)
        EXPECT_EQ(!fs::exists(fs::symlink_status(logs / c.name)), c.deleted) << c.what;
    EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "a link inside a deleted run was followed";
}

// The name decides what may be deleted, so other common spellings of a GUID, without hyphens, in
// braces or in upper case, are refused as well.
TEST(OldRuns, RunFolderNamesAreLowerCaseGuids) {
    EXPECT_TRUE(IsRunFolderName(kRunA));
    for (const char* name :
         {"", "0f8a3c2e5b1d4e6f9a7b1c2d3e4f5a6b", "{0f8a3c2e-5b1d-4e6f-9a7b-1c2d3e4f5a6b}",
          "0F8A3C2E-5B1D-4E6F-9A7B-1C2D3E4F5A6B", "../0f8a3c2e-5b1d-4e6f-9a7b"})
        EXPECT_FALSE(IsRunFolderName(name)) << name;
}

// A missing folder is reported as an error, unlike a linked one, for which the count is simply 0.
TEST(OldRuns, AMissingLogsFolderThrows) {
    TempDir dir;
    EXPECT_THROW(DeleteOldRuns(dir.Path() / "Logs", kCurrent, fs::file_time_type::clock::now()),
                 fs::filesystem_error);
}

TEST_F(LoggerTest, StartDeletesOldRunsAndKeepsItsOwn) {
    fs::path logs = world.dataPath() / "Logs";
    fs::create_directories(logs / kRunA);
    // The logger goes by the real clock, so the age is a full day past the limit and the time the
    // test takes does not matter.
    fs::last_write_time(logs / kRunA, fs::file_time_type::clock::now() - 24h * 31);
    Start();
    EXPECT_FALSE(fs::exists(logs / kRunA));
    EXPECT_TRUE(fs::exists(logger->LogsDirectoryPath() / "Info.log"));
}

TEST_F(LoggerTest, ALinkedLogsFolderIsNeitherPurgedNorWrittenThrough) {
    TempDir dir;
    fs::path elsewhere = dir.Path() / "elsewhere";
    fs::create_directories(elsewhere / kRunA);
    std::ofstream(elsewhere / kRunA / "keep.txt") << "not ours";
    // This folder would qualify for deletion if the link were followed.
    fs::last_write_time(elsewhere / kRunA, fs::file_time_type::clock::now() - 24h * 90);
    fs::create_directory_symlink(elsewhere, world.dataPath() / "Logs");
    EXPECT_EQ(DeleteOldRuns(world.dataPath() / "Logs", kCurrent, fs::file_time_type::clock::now()),
              0u);

    Start();
    EXPECT_EQ(logger->logsDirectoryStatus(), LogsDirectoryStatus::Failed);
    EXPECT_TRUE(fs::exists(elsewhere / kRunA / "keep.txt"));
    // The one entry is kRunA; a run folder made through the link would be a second.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1)
        << "something was created through the link";
    // Starting does not throw here. The refusal shows in the status and in these messages.
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Warning, "[BFZ]: Old runs are not deleted: "));
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "[BFZ]: Failed to create logs directory"));
    EXPECT_TRUE(
        world.ExpectLog(engine::LogType::Error, "[BFZ]: Failed to create system reports path."));
}

constexpr const char* kRunFolderVariable = "BF_TEST_LOG_RUN_DIR";

// One run of the logger in the data folder named by kRunFolderVariable; started in a process
// of its own by TwoProcessesMakeTwoSiblingRunFolders, skipped otherwise.
TEST(LoggerRun, StartsInTheGivenDataFolder) {
    const char* folder = std::getenv(kRunFolderVariable);
    // A skipped test still lets the program exit with 0, so the parent cannot tell from the exit
    // status that the child did its work; its check of the folders shows that.
    if (!folder) GTEST_SKIP() << "run only as a child of TwoProcessesMakeTwoSiblingRunFolders";
    engine::testing::World world;
    // Has to come before the logger is constructed, since the run folder already exists when the
    // constructor returns.
    engine::Application::SetPersistentDataPath(folder);
    StructuredLogger::SetTraceSettings({STDERR_FILENO, std::nullopt});
    Reflection reflection;
    StructuredLogger logger({.LogPostUrl = "", .Verbose = true}, reflection);
    EXPECT_EQ(logger.logsDirectoryStatus(), LogsDirectoryStatus::Created);
}

TEST(LoggerRun, TwoProcessesMakeTwoSiblingRunFolders) {
    TempDir dir;
    ::setenv(kRunFolderVariable, dir.Path().c_str(), 1);
    for (int run = 0; run < 2; ++run) {
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=LoggerRun.StartsInTheGivenDataFolder";
        // The argument list needs writable, null-terminated strings, so it points into the two
        // std::string objects, which must outlive the call.
        char* argv[] = {self.data(), filter.data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ), 0);
        int status = 0;
        // Waiting here makes the runs follow one another, so the second starts with the folder of
        // the first already in place.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run;
    }
    ::unsetenv(kRunFolderVariable);
    std::vector<std::string> runs;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path() / "Logs")) {
        runs.push_back(entry.path().filename().string());
        EXPECT_TRUE(IsRunFolderName(runs.back())) << runs.back();
        EXPECT_TRUE(fs::is_regular_file(entry.path() / "Info.log"));
    }
    // Two folders mean that the second run neither reused nor deleted the first.
    EXPECT_EQ(runs.size(), 2u);
}

}  // namespace
}  // namespace Brightforge::Logging
