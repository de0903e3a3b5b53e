/*
 * Checks the sink that appends log events to a file: line layout, size cap, failed writes, and
 * locking against a second opener. Events are mostly handed straight to Emit, and the file is then
 * read back and compared byte for byte or line by line. The timestamp is fixed, which makes line
 * lengths predictable, and the size cases calculate with them. Each case works in its own
 * temporary folder, and several read the file while the sink still has it open.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <regex>
#include <thread>

#include "LogTestSupport.h"
#include "diagnostics/logging/FileSink.h"
#include "diagnostics/logging/LogPipeline.h"

namespace Brightforge::Logging {
namespace {

using testing::FileSizeLimit;
using testing::FixedTime;
using testing::MakeEvent;
using testing::ReadFile;
using testing::TempDir;

// Splits at each '\n' and leaves the separators out. "a\nb\n" gives "a" and "b" and ends with
// start at 4, the size of the text. Anything behind the last separator is not returned but fails
// the calling test, so a half-written line cannot go unnoticed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line separator";
    return lines;
}

TEST(FileSink, AppendsTheFileLineLayout) {
    TempDir dir;
    auto path = dir.Path() / "Info.log";
    {
        // The temporary stream closes at the end of this statement, so the earlier line is in the
        // file before the sink opens it.
        std::ofstream(path, std::ios::binary) << "earlier run\n";
        FileSink sink(path);
        sink.Emit(MakeEvent(LogLevel::Information, "Loaded {Planet}", {"Mars é"}));
        sink.Emit(MakeEvent(LogLevel::Fatal, "Gone", {}, "Crash\n  at Main()"));
        // Compared while the sink is still open, so both events must already have reached the
        // file. The size counts bytes: "é" takes two in UTF-8, and the earlier run's line is
        // included.
        EXPECT_EQ(sink.Size(), std::filesystem::file_size(path));
    }
    EXPECT_EQ(ReadFile(path),
              "earlier run\n"
              "2024-03-05 07:08:09.123 +02:00 [INF] Loaded Mars é\n"
              "2024-03-05 07:08:09.123 +02:00 [FTL] Gone\nCrash\n  at Main()\n");
}

TEST(FileSink, ReportsFilesItCannotOpen) {
    TempDir dir;
    // The sink does not create a missing parent folder; the next check passes a folder where a
    // file is needed.
    EXPECT_THROW(FileSink(dir.Path() / "missing" / "Errors.log"), std::system_error);
    EXPECT_THROW(FileSink(dir.Path()), std::system_error);
}

// Each event is one write under the sink's lock: many threads never interleave lines.
TEST(FileSink, ManyThreadsWriteWholeLines) {
    TempDir dir;
    auto path = dir.Path() / "Verbose.log";
    auto pipeline = LogPipeline::Builder()
                        .MinimumLevel(LogLevel::Verbose)
                        .Clock(FixedTime)
                        .WriteTo(std::make_unique<FileSink>(path))
                        .Build();
    constexpr int kThreads = 8, kEvents = 1500;
    // Long lines give the threads more chance to collide, and the pattern below demands all 300
    // characters unbroken.
    const std::string padding(300, '#');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEvents; ++i)
                pipeline->Verbose("thread {Thread} event {Index} {Padding}", t, i, padding);
        });
    }
    for (auto& thread : threads)
        thread.join();

    // Joining the threads is enough for a full read: the pipeline is still alive here and has not
    // closed its sink.
    std::vector<std::string> lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), std::size_t{kThreads * kEvents});
    const std::regex shape(
        "2024-03-05 07:08:09\\.123 \\+02:00 \\[VRB\\] thread (\\d) event (\\d+) #{300}");
    std::vector<int> next(kThreads, 0);
    for (const auto& line : lines) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line.substr(0, 120);
        int thread = std::stoi(match[1]);
        // Threads may mix in any order, but each one's indices must count up from 0 without a gap.
        // Together with the total of 8 * 1500 = 12000 lines this shows that no event is lost,
        // doubled or reordered within its thread.
        EXPECT_EQ(std::stoi(match[2]), next[thread]++);
    }
}

TEST(FileSink, DropsEverythingFromTheFirstEventPastTheLimit) {
    TempDir dir;
    auto path = dir.Path() / "Errors.log";
    const std::string line = "2024-03-05 07:08:09.123 +02:00 [ERR] event 0\n";
    // A line is 45 bytes, so the cap is 135 + 22 = 157. Events 0 to 2 fill 135 bytes; event 3
    // would reach 180 and is dropped whole instead of being cut at the cap.
    FileSink sink(path, {.sizeLimitBytes = 3 * line.size() + line.size() / 2});
    for (int i = 0; i < 5; ++i)
        sink.Emit(MakeEvent(LogLevel::Error, "event {I}", {i}));
    EXPECT_TRUE(sink.IsFull());
    sink.Emit(MakeEvent(LogLevel::Error, "x"));  // would fit, yet the file stays closed
    std::string text = ReadFile(path);
    EXPECT_EQ(text.size(), 3 * line.size());
    EXPECT_EQ(Lines(text).back(), "2024-03-05 07:08:09.123 +02:00 [ERR] event 2");
}

TEST(FileSink, LimitCountsWhatTheFileAlreadyHolds) {
    TempDir dir;
    auto path = dir.Path() / "Info.log";
    std::ofstream(path, std::ios::binary) << std::string(100, 'x');
    FileSink sink(path, {.sizeLimitBytes = 120});
    // With 100 bytes present, 20 are left, less than the 37 bytes of timestamp and level in front
    // of the message. The file must keep its old size.
    sink.Emit(MakeEvent(LogLevel::Information, "too long for the rest"));
    EXPECT_TRUE(sink.IsFull());
    EXPECT_EQ(std::filesystem::file_size(path), 100u);

    std::filesystem::remove(path);
    FileSink unlimited(dir.Path() / "Verbose.log", {.sizeLimitBytes = std::nullopt});
    unlimited.Emit(MakeEvent(LogLevel::Information, "kept"));
    EXPECT_FALSE(unlimited.IsFull());
}

TEST(FileSink, AWriteCutShortLeavesNoHalfEntry) {
    TempDir dir;
    auto path = dir.Path() / "Info.log";
    FileSink sink(path);
    sink.Emit(MakeEvent(LogLevel::Information, "first"));
    const std::string before = ReadFile(path);
    {
        // Ten more bytes fit, so the system cuts the second event's write short. The sink must
        // take those bytes out again, throw, and keep Size() at the old value. The limit holds for
        // the whole process, so the scope has to end before the third event is written.
        FileSizeLimit full(before.size() + 10);
        EXPECT_THROW(sink.Emit(MakeEvent(LogLevel::Information, "second, cut short")),
                     std::system_error);
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(sink.Size(), before.size());
    }
    sink.Emit(MakeEvent(LogLevel::Information, "third"));  // room again: written whole
    std::vector<std::string> lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "2024-03-05 07:08:09.123 +02:00 [INF] third");
    EXPECT_EQ(sink.Size(), std::filesystem::file_size(path));
}

TEST(FileSink, TheDefaultCapIsOneGibibyteAlsoForAFileThatHoldsNearlyThat) {
    TempDir dir;
    auto path = dir.Path() / "Verbose.log";
    const std::string line = "2024-03-05 07:08:09.123 +02:00 [INF] x\n";
    constexpr std::uintmax_t kGiB = 1073741824;
    std::ofstream(path).close();
    // Leaves room for exactly two lines of 39 bytes, so the second lands on the cap and the third
    // goes past it.
    std::filesystem::resize_file(path, kGiB - 2 * line.size());  // sparse: no disk used
    FileSink sink(path);
    sink.Emit(MakeEvent(LogLevel::Information, "x"));
    sink.Emit(MakeEvent(LogLevel::Information, "x"));  // exactly at the cap: still written
    EXPECT_FALSE(sink.IsFull());
    EXPECT_EQ(std::filesystem::file_size(path), kGiB);
    sink.Emit(MakeEvent(LogLevel::Information, "x"));
    EXPECT_TRUE(sink.IsFull());
    EXPECT_EQ(std::filesystem::file_size(path), kGiB);
}

// True when opening fails because the file is held elsewhere. A successful open and a system error
// with another code both give false; a second sink that does open is closed again at once.
bool RefusedWithWouldBlock(const std::filesystem::path& path) {
    try {
        FileSink second(path);
    } catch (const std::system_error& e) {
        return e.code() == std::errc::operation_would_block;
    }
    return false;
}

TEST(FileSink, RefusesASecondOpenerWhileHeld) {
    TempDir dir;
    auto path = dir.Path() / "Info.log";
    {
        FileSink first(path);
        // Refusal is expected within the same process too, so a lock that belongs to the process
        // as a whole would not be enough.
        EXPECT_TRUE(RefusedWithWouldBlock(path));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child reports through its exit code, 0 meaning refused. _exit skips destructors and
        // exit handlers; a normal return would let the child's copy of TempDir delete the folder
        // the parent is still using.
        if (child == 0) _exit(RefusedWithWouldBlock(path) ? 0 : 1);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process opened it";
        first.Emit(MakeEvent(LogLevel::Information, "still writing"));
    }
    // The first sink's destructor has released the file, so opening works again and the new line
    // is appended after the old one.
    FileSink reopened(path);
    reopened.Emit(MakeEvent(LogLevel::Information, "after release"));
    EXPECT_EQ(Lines(ReadFile(path)).size(), 2u);
}

}  // namespace
}  // namespace Brightforge::Logging
