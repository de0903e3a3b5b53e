/*
 * Runs the structured logger inside a simulated engine world and compares what comes out at its
 * ends: the log files, the trace descriptor, the echo on the engine's console and the HTTP batch.
 * Most tests call Start(), log through Debug or through the logger itself, and then read the
 * results back. Messages captured from the engine carry a stack block; those logged directly do
 * not. Echoes are tagged "[BFZ]: ", which sets them apart from the engine's own messages. Where an
 * error is provoked, ExpectLog usually names both the original message and its echo.
 */
#include <gtest/gtest.h>

#include <fcntl.h>

#include <unistd.h>

#include <algorithm>
#include <regex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "LoggerFixture.h"
#include "diagnostics/logging/DefaultLogEnricher.h"
#include "diagnostics/logging/EngineConsoleLogSink.h"
#include "diagnostics/logging/Exceptions.h"
#include "diagnostics/logging/FormattedException.h"
#include "diagnostics/logging/HttpLogSink.h"
#include "diagnostics/logging/LogMarkers.h"
#include "diagnostics/logging/LoggingManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"

namespace Brightforge::Logging {
namespace {

using engine::Debug;
using engine::LogType;
using testing::Containing;
using testing::Entries;
using testing::LoggerTest;
using testing::ReadFile;
using testing::TempDir;

// Texts logged through the engine: what a captured message of that text looks like after the
// timestamp, in the files and in the trace.
std::string FileLine(std::string_view level, std::string_view text, const std::string& stack) {
    // The stack text ends in its own line break and the layout adds another, so an entry closes
    // with a blank line. FileLine("INF", "Saber 4 saved", s) gives "[INF] Saber 4 saved", then
    // "Stack:", then s, with CRLF before and after the "Stack:" heading.
    return "[" + std::string(level) + "] " + std::string(text) + "\r\nStack:\r\n" + stack + "\n";
}

TEST_F(LoggerTest, EngineMessagesReachTheFilesOfTheirLevelWithTheStackBlock) {
    Start();
    struct Case {
        void (*log)(std::string_view);
        const char* text;
        const char* level;
        bool inErrors;
    };
    // Five engine log types map to three file levels: errors, assertions and exceptions are all
    // written as ERR, and these alone belong in Errors.log.
    const Case cases[] = {
        {&Debug::Log, "Saber 4 saved", "INF", false},
        {&Debug::LogWarning, "Blade colour missing", "WRN", false},
        {&Debug::LogError, "Save failed", "ERR", true},
        {&Debug::LogAssertion, "Slot out of range", "ERR", true},
        {&Debug::LogException, "Null part", "ERR", true},
    };
    for (const Case& c : cases)
        c.log(c.text);
    // Each serious message comes back as an echo of type Error, even where the original was an
    // assertion or an exception.
    for (const char* serious : {"Save failed", "Slot out of range", "Null part"})
        world.ExpectLog(LogType::Error, std::string("[BFZ]: ") + serious);
    // The originals keep their own engine types, so they are expected apart from their echoes.
    world.ExpectLog(LogType::Error, "Save failed");
    world.ExpectLog(LogType::Assert, "Slot out of range");
    world.ExpectLog(LogType::Exception, "Null part");

    auto errors = FileEntries("Errors.log"), info = FileEntries("Info.log"),
         verbose = FileEntries("Verbose.log");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> expected{FileLine(c.level, c.text, engineLog.StackOf(c.text))};
        EXPECT_EQ(Containing(info, c.text), expected);
        EXPECT_EQ(Containing(verbose, c.text), expected);
        // Messages below error level must be absent from Errors.log, hence the empty vector
        // instead of a skipped check.
        EXPECT_EQ(Containing(errors, c.text), c.inErrors ? expected : std::vector<std::string>{});
    }
}

TEST_F(LoggerTest, TraceLinesUseFullLevelNamesAndQuoteTheStack) {
    // Start() runs inside the lambda so that the start-up lines land in the collected trace along
    // with the warning.
    auto trace = Entries(TraceOf([&] {
        Start();
        Debug::LogWarning("Blade colour missing");
    }));
    std::string stack = engineLog.StackOf("Blade colour missing");
    // Here the stack is rendered as a quoted string value, with the closing quote after the
    // stack's own line break. The files write the same stack without quotes.
    EXPECT_EQ(Containing(trace, "Blade colour missing"),
              std::vector<std::string>{"[Warning] Blade colour missing\r\nStack:\r\n\"" + stack +
                                       "\"\n"});
    EXPECT_EQ(Containing(trace, "Verbose logging")[0],
              "[Information] Verbose logging is enabled.\n");
}

TEST_F(LoggerTest, NamesAndTheStartTimeAreUnquotedInTheTraceAndTheEcho) {
    auto trace = Entries(TraceOf([&] { Start(); }));
    EXPECT_EQ(Containing(trace, "Logs directory status")[0],
              "[Information] Logs directory status: Created\n");
    // Copied into a string of its own because Containing returns a temporary that is gone after
    // this statement.
    const std::string started = Containing(trace, "Application started at")[0];
    // The start time must show milliseconds and a UTC offset, as in "2024-03-05 07:08:09.123
    // +02:00", with no quotes around it.
    EXPECT_TRUE(std::regex_match(
        started, std::regex(R"(\[Information\] Application started at \d{4}-\d\d-\d\d \d\d:\d\d:)"
                            R"(\d\d\.\d{3} [+-]\d\d:\d\d\n)")))
        << started;
    const std::string report = Containing(trace, "=== Engine System Information ===")[0];
    EXPECT_NE(report.find("    deviceType: Desktop\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("    dataPath: \""), std::string::npos) << report;  // texts stay quoted
    // The echo follows the same rule as the trace: the status name appears bare.
    EXPECT_EQ(engineLog.StartingWith("[BFZ]: Logs directory status: Created").size(), 1u);
    auto echo = engineLog.StartingWith("[BFZ]: Application started at ");
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].text.find('"'), std::string::npos) << echo[0].text;
    EXPECT_EQ(Containing(FileEntries("Info.log"), "Logs directory status")[0],
              "[INF] Logs directory status: Created\n");
}

// Feeds the sink directly, with no logger in between, so only the mapping from level to engine
// type and the tag are under test.
TEST(EngineConsoleLogSink, EchoesEachLevelAsItsEngineLogType) {
    engine::testing::World world;
    EngineConsoleLogSink sink;
    // The engine has fewer types than the logger has levels: the three lowest levels share Log,
    // and Fatal falls together with Error.
    const std::pair<LogLevel, LogType> cases[] = {
        {LogLevel::Verbose, LogType::Log},     {LogLevel::Debug, LogType::Log},
        {LogLevel::Information, LogType::Log}, {LogLevel::Warning, LogType::Warning},
        {LogLevel::Error, LogType::Error},     {LogLevel::Fatal, LogType::Error},
    };
    for (auto [level, type] : cases) {
        // Without this, Logs()[0] would still be the message of the previous case.
        world.ClearLogs();
        // A LogName value renders without quotes, which is why the echo reads "Level x"; a plain
        // string value would be quoted.
        sink.Emit(testing::MakeEvent(level, "Level {L}", {LogName{"x"}}));
        ASSERT_EQ(world.Logs().size(), 1u);
        EXPECT_EQ(world.Logs()[0].type, type) << LevelShortName(level);
        EXPECT_EQ(world.Logs()[0].message, "[BFZ]: Level x");
    }
    // Drops the Error entry left by the Fatal case, which no ExpectLog has claimed.
    world.ClearLogs();
}

// Runs twice: with the trace open to all levels the failure must show up once, and with the trace
// at Fatal it must not show up at all.
TEST_F(LoggerTest, AFullDiskIsReportedOncePerFileOnTheTraceAtItsLevel) {
    namespace fs = std::filesystem;
    for (LogLevel traceLevel : {LogLevel::Verbose, LogLevel::Fatal}) {
        int pipe[2];
        // The write end stays open while draining, so a blocking read on an empty pipe would hang.
        // With O_NONBLOCK it returns -1 and ends the loop in drain.
        ASSERT_EQ(::pipe2(pipe, O_NONBLOCK), 0);
        auto drain = [&] {
            std::string text;
            char buffer[4096];
            for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
                text.append(buffer, static_cast<std::size_t>(n));
            return text;
        };
        // Set before Start() so that the new logger already traces into this pipe.
        StructuredLogger::SetTraceSettings({pipe[1], traceLevel});
        Start();
        const fs::path verbose = logger->LogsDirectoryPath() / "Verbose.log";
        const auto before = fs::file_size(verbose);
        // Throws away the start-up lines, leaving only what the failed writes cause in the next
        // drain.
        drain();
        {
            // Leaves room for 10 more bytes, less than either line needs, so both writes to
            // Verbose.log fail. The limit ends with this block.
            testing::FileSizeLimit full(before + 10);
            logger->LogInfo("A line that does not fit");
            logger->LogInfo("Another line that does not fit");
        }
        std::string trace = drain();
        const std::string failure =
            "Log pipeline failure: Cannot write log file " + verbose.string();
        std::size_t reports = 0;
        // Counts every occurrence of the report, since two failed lines must still give a single
        // one for this file.
        for (std::size_t at = trace.find(failure); at != std::string::npos;
             at = trace.find(failure, at + 1))
            ++reports;
        EXPECT_EQ(reports, traceLevel == LogLevel::Verbose ? 1u : 0u) << trace;
        EXPECT_EQ(fs::file_size(verbose), before);  // no half entry
        // With the limit lifted, the same file must accept lines again: one failure does not shut
        // it for good.
        logger->LogInfo("Room again");
        EXPECT_TRUE(File("Verbose.log").ends_with("[INF] Room again\n"));
        // The logger goes before the pipe is closed, as it still holds the descriptor for its
        // trace; this also clears the way for the next Start().
        logger.reset();
        ::close(pipe[0]);
        ::close(pipe[1]);
    }
}

TEST_F(LoggerTest, EchoGoesBackToTheEngineOnceAndIsNeverCapturedAgain) {
    Start();
    Debug::LogWarning("Blade colour missing");
    // A message that already carries the tag is taken for an echo and is not captured. Without
    // that rule each echo would be logged and echoed again without end.
    Debug::Log("[BFZ]: a line already tagged");

    std::string stack = engineLog.StackOf("Blade colour missing");
    auto echoes = engineLog.StartingWith("[BFZ]: Blade colour missing");
    ASSERT_EQ(echoes.size(), 1u);
    // The echo quotes the stack like the trace does, but has no line break after the closing
    // quote.
    EXPECT_EQ(echoes[0].text, "[BFZ]: Blade colour missing\r\nStack:\r\n\"" + stack + "\"");
    EXPECT_EQ(echoes[0].type, LogType::Warning);
    for (const char* file : {"Errors.log", "Info.log", "Verbose.log"})
        EXPECT_EQ(File(file).find("[BFZ]: "), std::string::npos) << file;
}

TEST_F(LoggerTest, CapturedTextIsDataNotATemplate) {
    Start();
    // Mixes positional, named, escaped, destructured and unbalanced braces. Parsed as a template,
    // at least "{{x}}" would shrink to "{x}"; even "{StackTrace}" must stay as typed.
    const char* text = "Part {0} of {Saber} {{x}} {StackTrace} }{ {@Exception} {";
    Debug::Log(text);
    EXPECT_EQ(Containing(FileEntries("Info.log"), "Part "),
              std::vector<std::string>{FileLine("INF", text, engineLog.StackOf(text))});
}

TEST_F(LoggerTest, AWorkerThreadsMessageIsInTheFilesWhenItsLogCallReturns) {
    Start();
    // A plain bool is enough: the worker writes it before it ends, and join() orders that write
    // before the read below.
    bool inFileOnReturn = false;
    std::thread worker([&] {
        Debug::LogWarning("from the loader thread");
        // The file is read on the worker itself, straight after the log call, so a write deferred
        // to the main thread or to a later flush would be missed here.
        inFileOnReturn = File("Info.log").find("from the loader thread") != std::string::npos;
    });
    worker.join();
    EXPECT_TRUE(inFileOnReturn);
    world.Step();  // delivers the worker's queued messages to the main thread
}

// Eight threads write 100 distinct lines each. Every entry must be whole, and all 800 texts must
// turn up.
TEST_F(LoggerTest, ManyThreadsLoggingAtOnceWriteWholeEntries) {
    Start();
    constexpr int kThreads = 8, kLines = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                Debug::Log("worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    for (auto& thread : threads)
        thread.join();
    // Delivers the queued messages of the workers to the main thread, as in the single-worker
    // test.
    world.Step();

    std::set<std::string> seen;
    for (const std::string& rest : Containing(FileEntries("Verbose.log"), "] worker ")) {
        auto stack = rest.find("\r\nStack:\r\n");
        ASSERT_NE(stack, std::string::npos) << rest;
        EXPECT_TRUE(rest.starts_with("[INF] worker ")) << rest;
        // A second stack heading within one entry would mean that two threads' entries had run
        // into each other.
        EXPECT_EQ(rest.find("\r\nStack:\r\n", stack + 1), std::string::npos) << rest;
        EXPECT_TRUE(rest.ends_with("\n\n")) << rest;
        seen.insert(rest.substr(6, stack - 6));
    }
    // The set holds distinct texts, so a lost or garbled line cannot be made up for by a repeated
    // one.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines));
}

TEST_F(LoggerTest, StartupLinesComeFirstInOrder) {
    Start();
    auto info = FileEntries("Info.log");
    // Fatal on purpose: the lines below index up to info[5].
    ASSERT_GE(info.size(), 6u);
    EXPECT_TRUE(info[0].rest.starts_with("[INF] Application started at 20")) << info[0].rest;
    std::string folder = logger->LogsDirectoryPath().string();
    EXPECT_EQ(info[1].rest, "[INF] Logs directory status: Created\n");
    EXPECT_EQ(info[2].rest, "[INF] Writing logs and reports to " + folder + "\n");
    EXPECT_EQ(info[3].rest, "[INF] Verbose logging is enabled.\n");
    EXPECT_EQ(info[4].rest, "[INF] Creating directory " + folder + "/System\n");
    EXPECT_TRUE(info[5].rest.starts_with("[INF] === Engine System Information ===\r\n"));
    EXPECT_TRUE(std::filesystem::is_directory(logger->LogsDirectoryPath() / "System"));
    // The folder is the data path, then "Logs", then the instance id, so every run of the program
    // has a folder of its own.
    EXPECT_EQ(logger->LogsDirectoryPath(),
              std::filesystem::path(world.dataPath()) / "Logs" / StructuredLogger::AppInstanceID());
    // Parsing alone would accept other spellings of a Guid; printing it again and comparing shows
    // that the id is in the canonical form.
    auto id = engine::Guid::Parse(StructuredLogger::AppInstanceID());
    ASSERT_TRUE(id);
    EXPECT_EQ(id->ToString(), StructuredLogger::AppInstanceID());
}

TEST_F(LoggerTest, WithoutVerboseNothingBelowInformationPasses) {
    Start({.LogPostUrl = "", .Verbose = false});
    logger->LogVerbose("Frame {Frame} took {Ms} ms", LogArgs(12, 3.5));
    logger->LogInfo("Level {Level} loaded", LogArgs(3));
    EXPECT_EQ(File("Info.log").find("took"), std::string::npos);
    // With verbose off, nothing separates the two files: both hold exactly the entries from
    // information level upwards.
    EXPECT_EQ(File("Verbose.log"), File("Info.log"));
    EXPECT_NE(File("Info.log").find("[INF] Verbose logging is not enabled.\n"), std::string::npos);
    EXPECT_NE(File("Info.log").find("[INF] Level 3 loaded\n"), std::string::npos);
}

TEST_F(LoggerTest, ErrorWithExceptionsIsFollowedByOneWarningPerExceptionOutermostFirst) {
    Start();
    // The chain is built from the inside out, each exception taking the one before it as its inner
    // exception: disk full, then saving, then aborted.
    auto diskFull = std::make_exception_ptr(std::runtime_error("disk full"));
    auto saving = std::make_exception_ptr(
        FormattedException(diskFull, "Saving {Slot} failed for {Owner}", {3, "Ana"}));
    auto aborted = std::make_exception_ptr(ApplicationError("Save aborted", saving));
    logger->LogError(aborted, "Could not save {Player}", LogArgs("Ana"));
    world.ExpectLog(LogType::Error, "[BFZ]: Could not save");

    // Outermost first, each deeper cause behind an arrow. Text arguments are quoted in an
    // exception's own message ("Ana") but bare in the file's log message (Ana).
    const std::string chainText =
        "Brightforge::Logging::ApplicationError: Save aborted\n"
        " ---> Brightforge::Logging::FormattedException: Saving 3 failed for \"Ana\"\n"
        " ---> std::runtime_error: disk full\n";
    auto entries = FileEntries("Verbose.log");
    auto at = std::find_if(entries.begin(), entries.end(),
                           [](auto& e) { return e.rest.starts_with("[ERR] Could not save"); });
    // Guards at[0] to at[3], and also the case where nothing is found: then at equals end() and
    // the distance is 0.
    ASSERT_GE(entries.end() - at, 4);
    EXPECT_EQ(at[0].rest, "[ERR] Could not save Ana\n" + chainText);
    EXPECT_TRUE(at[1].rest.starts_with(
        "[WRN] Exception ocurred: Save aborted\r\nDetails:\r\n"
        "{\"$type\":\"Brightforge::Logging::ApplicationError\",\"Message\":\"Save aborted\","
        "\"InnerException\":{\"$type\":\"Brightforge::Logging::FormattedException\""))
        << at[1].rest;
    // A FormattedException is logged with its own template and arguments, so it gets no JSON
    // details, and its text part shows Ana without quotes.
    EXPECT_EQ(at[2].rest,
              "[WRN] Exception ocurred\r\nSaving 3 failed for Ana\n"
              "Brightforge::Logging::FormattedException: Saving 3 failed for \"Ana\"\n"
              " ---> std::runtime_error: disk full\n");
    EXPECT_EQ(at[3].rest,
              "[WRN] Exception ocurred: disk full\r\nDetails:\r\n"
              "{\"$type\":\"std::runtime_error\",\"Message\":\"disk full\",\"InnerException\":null}"
              "\nstd::runtime_error: disk full\n");
    // The follow-up entries are warnings, so Errors.log holds only the error itself.
    EXPECT_EQ(Containing(FileEntries("Errors.log"), "Exception ocurred").size(), 0u);

    // A null exception behaves like none at all: the error is the last entry, with neither chain
    // text nor a warning after it.
    logger->LogError(nullptr, "Plain failure");
    world.ExpectLog(LogType::Error, "[BFZ]: Plain failure");
    EXPECT_TRUE(FileEntries("Verbose.log").back().rest == "[ERR] Plain failure\n");
}

TEST_F(LoggerTest, UnhandledEngineErrorsAreLoggedWithTheirChain) {
    Start();
    // One report gives two errors: the captured engine message with its stack, and a separate
    // entry with the exception chain. The chain also adds a warning, which shows up in Info.log.
    Debug::ReportUnhandled(std::make_exception_ptr(std::logic_error("part has no socket")),
                           "part has no socket");
    world.ExpectLog(LogType::Exception, "part has no socket");
    world.ExpectLog(LogType::Error, "[BFZ]: part has no socket");
    world.ExpectLog(LogType::Error, "[BFZ]: Unhandled error from promise.");
    auto errors = FileEntries("Errors.log");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].rest.starts_with("[ERR] part has no socket\r\nStack:\r\n"));
    EXPECT_EQ(errors[1].rest,
              "[ERR] Unhandled error from promise.\nstd::logic_error: part has no socket\n");
    EXPECT_EQ(Containing(FileEntries("Info.log"), "Exception ocurred: part has no socket").size(),
              1u);
}

TEST_F(LoggerTest, UnwritableDataFolderGivesStatusFailedAndNoFiles) {
    TempDir dir;
    // A regular file in the place of a parent folder makes creating the directory fail whatever
    // rights the user has.
    std::ofstream(dir.Path() / "blocked") << "a file where the data folder should be";
    engine::Application::SetPersistentDataPath((dir.Path() / "blocked" / "data").string());
    std::string trace = TraceOf([&] { ASSERT_NO_THROW(Start()); });
    EXPECT_EQ(logger->logsDirectoryStatus(), LogsDirectoryStatus::Failed);
    EXPECT_TRUE(logger->logsDirectoryCreateException());
    // Losing the files must not stop the rest: the engine log is still captured and the system
    // report still reaches the trace.
    EXPECT_TRUE(logger->IsCapturingEngineLog());
    EXPECT_NE(trace.find("[Information] Logs directory status: Failed\n"), std::string::npos);
    EXPECT_NE(trace.find("[Error] Failed to create logs directory \"" +
                         logger->LogsDirectoryPath().string() + "\"\nstd::filesystem::"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("=== Engine System Information ==="), std::string::npos);
    // Three steps need the folder, namely creating it, creating the reports path and deleting old
    // logs, and each reports its own error.
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "[BFZ]: Failed to create logs directory"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "[BFZ]: Failed to create system reports path."));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "[BFZ]: Error deleting old log files."));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "blocked" / "data"));
}

TEST_F(LoggerTest, ASecondLoggerIsRefusedTheEngineHooks) {
    Start();
    TempDir otherData;
    // The instance id is shared by the whole program, so both loggers would use the same folder
    // without a second data path.
    engine::Application::SetPersistentDataPath(otherData.Path().string());
    Reflection reflection;
    StructuredLogger second({.LogPostUrl = "", .Verbose = true}, reflection);
    EXPECT_TRUE(logger->IsCapturingEngineLog());
    EXPECT_FALSE(second.IsCapturingEngineLog());

    // Must be written once by the first logger and not at all by the second; capture by both would
    // double each engine message.
    Debug::Log("captured once");
    EXPECT_EQ(Containing(FileEntries("Info.log"), "captured once").size(), 1u);
    EXPECT_EQ(
        Containing(Entries(ReadFile(second.LogsDirectoryPath() / "Info.log")), "captured once")
            .size(),
        0u);
    // The refusal is itself a warning, and it ends up in the log of the logger that holds the
    // hooks.
    EXPECT_EQ(Containing(FileEntries("Info.log"),
                         "[WRN] A structured logger already captures the engine log")
                  .size(),
              1u);
}

TEST(DefaultLogEnricher, AddsUserAndMachineNamesUnlessPresent) {
    DefaultLogEnricher enricher;
    EXPECT_FALSE(enricher.UserName().empty());
    // The template already binds UserName to "tester", and the enricher must leave that value
    // alone while adding the missing MachineName.
    LogEvent event = testing::MakeEvent(LogLevel::Information, "By {UserName}", {"tester"});
    enricher.Enrich(event);
    EXPECT_EQ(*event.FindProperty("UserName"), LogValue("tester"));
    EXPECT_EQ(*event.FindProperty("MachineName"), LogValue(enricher.MachineName()));
}

TEST_F(LoggerTest, HttpSinkNeedsHttpsAndItsAddressIsNeverWritten) {
    // Two runs, one with a refused address and one with an accepted one. The last path segment
    // stands out in each, so any leak into a message can be searched for.
    Start({.LogPostUrl = "http://logs.example.test/k3y", .Verbose = true});
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "the configured address is not https"));
    logger.reset();

    Start({.LogPostUrl = "https://logs.example.test/t0ken", .Verbose = true});
    // The scheme is shown, but host and path are masked in the message.
    world.ExpectLog(LogType::Log, "Sending log messages via HTTP to https://•••");
    for (const auto& m : engineLog.Messages())
        EXPECT_EQ(m.text.find("t0ken"), std::string::npos);
    for (const auto& m : engineLog.Messages())
        EXPECT_EQ(m.text.find("k3y"), std::string::npos);
    EXPECT_EQ(File("Verbose.log").find("example.test"), std::string::npos);
    logger.reset();

    // TakeBatch is static, so the events can still be fetched after the logger that sent them has
    // been destroyed.
    auto batch = HttpLogSink::TakeBatch();  // the start-up events, enriched
    ASSERT_TRUE(batch.has_value());
    auto first = nlohmann::json::parse(*batch)["Logs"][0];
    EXPECT_TRUE(first["RenderedMessage"].get<std::string>().starts_with("Application started at"));
    // A fresh enricher yields the names to expect, which keeps the test independent of the machine
    // it runs on.
    DefaultLogEnricher enricher;
    EXPECT_EQ(first["Properties"]["UserName"], enricher.UserName());
    EXPECT_EQ(first["Properties"]["MachineName"], enricher.MachineName());
}

// The library's link options keep both registrations in every program that uses it.
TEST(MarkedLogTypes, TheLibrarysSinkAndEnricherAreFoundOnceAndCreatable) {
    Reflection reflection;
    const AttributeType markers[] = {AttributeType::Of<LogSinkAttribute>(),
                                     AttributeType::Of<LogEnricherAttribute>()};
    std::vector<std::string> names;
    for (const TypeInfo* type : reflection.FindTypesMarkedByAttributes(markers)) {
        names.push_back(type->Name());
        // Each marked type must be creatable as one of the two interfaces; a type that is neither
        // fails with its name.
        EXPECT_TRUE(type->CreateAs<LogSink>() || type->CreateAs<LogEnricher>()) << type->Name();
    }
    // Sorted because the order in which types are found is not part of the check.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DefaultLogEnricher", "EngineConsoleLogSink"}));
}

// Logs as early as a scene component can, so its message is caught only if the logger already
// exists by then.
struct AwakeLogger : engine::Component {
    void Awake() override { Debug::Log("awake of a scene component"); }
};

TEST_F(LoggerTest, LoggingManagerWakesFirstAndPublishesItsLogger) {
    EXPECT_EQ(LoggingManager::Logger(), nullptr);
    world.Build([] {
        // Created before the manager on purpose: the manager must wake first by its own priority,
        // not by its place in the scene.
        engine::GameObject::Create("Game").AddComponent<AwakeLogger>();
        engine::GameObject::Create("LoggingManager").AddComponent<LoggingManager>();
    });
    ASSERT_NE(LoggingManager::Logger(), nullptr);
    // Built by hand because the manager makes the logger here and the fixture's Start() is not
    // used.
    auto folder = world.dataPath() / "Logs" / StructuredLogger::AppInstanceID();
    EXPECT_NE(ReadFile(folder / "Info.log").find("[INF] awake of a scene component\r\nStack:"),
              std::string::npos);
    EXPECT_NE(ReadFile(folder / "Info.log").find("Verbose logging is enabled."), std::string::npos);
}

}  // namespace
}  // namespace Brightforge::Logging
