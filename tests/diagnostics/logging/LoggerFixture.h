#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "LogTestSupport.h"
#include "diagnostics/logging/StructuredLogger.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"

namespace Brightforge::Logging::testing {

// Every message the engine log raised on its threaded event, with its stack trace.
class EngineLogRecorder {
public:
    struct Message {
        std::string text, stackTrace;
        engine::LogType type;
    };

    EngineLogRecorder()
        : subscription_(engine::Debug::messageReceivedThreaded.Subscribe(
              [this](const std::string& text, const std::string& stack, engine::LogType type) {
                  std::lock_guard lock(mutex_);
                  messages_.push_back({text, stack, type});
              })) {}

    std::vector<Message> Messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    // The messages whose text begins with `prefix`.
    std::vector<Message> StartingWith(std::string_view prefix) const {
        std::vector<Message> found;
        for (auto& m : Messages())
            if (std::string_view(m.text).starts_with(prefix)) found.push_back(m);
        return found;
    }
    // The stack trace of the one message with exactly this text.
    std::string StackOf(std::string_view text) const {
        for (auto& m : Messages())
            if (m.text == text) return m.stackTrace;
        ADD_FAILURE() << "no engine message " << text;
        return {};
    }

private:
    mutable std::mutex mutex_;
    std::vector<Message> messages_;
    engine::Subscription subscription_;
};

// One event of a log file: its timestamp and everything after it.
struct Entry {
    std::string timestamp;
    std::string rest;
};

// Splits a file's text at the lines that begin with a line timestamp.
inline std::vector<Entry> Entries(const std::string& text) {
    static const std::regex kStart(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d\d:\d\d )");
    std::vector<Entry> entries;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(pos, end - pos);
        std::smatch match;
        if (std::regex_search(line, match, kStart))
            entries.push_back({line.substr(0, 30), line.substr(31)});
        else if (!entries.empty())
            entries.back().rest += line;
        else
            ADD_FAILURE() << "text before the first entry: " << line;
        pos = end;
    }
    return entries;
}

// The entries whose text after the timestamp contains `part`.
inline std::vector<std::string> Containing(const std::vector<Entry>& entries,
                                           std::string_view part) {
    std::vector<std::string> found;
    for (const auto& e : entries)
        if (e.rest.find(part) != std::string::npos) found.push_back(e.rest);
    return found;
}

// A fresh engine and a logger over its temporary data folder; the trace output is off
// unless a test sends it to a file.
class LoggerTest : public ::testing::Test {
protected:
    LoggerTest() { StructuredLogger::SetTraceSettings({STDERR_FILENO, std::nullopt}); }
    ~LoggerTest() override { StructuredLogger::SetTraceSettings({}); }

    StructuredLogger& Start(LogConfig config = {.LogPostUrl = "", .Verbose = true}) {
        Reflection reflection;
        logger = std::make_unique<StructuredLogger>(config, reflection);
        return *logger;
    }
    std::string File(std::string_view name) const {
        return ReadFile(logger->LogsDirectoryPath() / name);
    }
    std::vector<Entry> FileEntries(std::string_view name) const { return Entries(File(name)); }
    // Runs `run` (which starts the logger) with the trace output at Verbose going to a file,
    // and gives what the trace received.
    std::string TraceOf(const std::function<void()>& run) {
        TempDir dir;
        auto path = dir.Path() / "trace.txt";
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        StructuredLogger::SetTraceSettings({fd, LogLevel::Verbose});
        run();
        ::close(fd);
        return ReadFile(path);
    }

    engine::testing::World world;
    EngineLogRecorder engineLog;
    std::unique_ptr<StructuredLogger> logger;
};

}  // namespace Brightforge::Logging::testing
