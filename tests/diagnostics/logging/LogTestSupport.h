#pragma once

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics/logging/LogEvent.h"
#include "diagnostics/logging/LogSink.h"
#include "diagnostics/logging/Timestamp.h"

namespace Brightforge::Logging::testing {

// Local time `date` + `time of day` at `offset` from UTC.
inline Timestamp LocalTime(std::chrono::year_month_day date, std::chrono::nanoseconds timeOfDay,
                           std::chrono::minutes offset) {
    auto local = std::chrono::sys_days{date} + timeOfDay;
    return {std::chrono::time_point_cast<std::chrono::system_clock::duration>(local - offset),
            offset};
}

// 2024-03-05 (a Tuesday) 07:08:09.1234567 at +02:00.
inline Timestamp FixedTime() {
    using namespace std::chrono;
    return LocalTime(2024y / March / 5, 7h + 8min + 9s + nanoseconds(123456700), 2h);
}

inline LogEvent MakeEvent(LogLevel level, std::string_view messageTemplate,
                          std::vector<LogValue> values = {},
                          std::optional<std::string> exception = std::nullopt) {
    LogEvent event{
        FixedTime(), level, MessageTemplate::Parse(messageTemplate), {}, std::move(exception)};
    event.properties = event.messageTemplate.Bind(values);
    return event;
}

// Keeps a copy of every event it receives; shared so a test can read it after handing the
// sink to a pipeline.
class RecordingSink : public LogSink {
public:
    struct Record {
        std::mutex mutex;
        std::vector<LogEvent> events;
    };

    explicit RecordingSink(std::shared_ptr<Record> record) : record_(std::move(record)) {}
    void Emit(const LogEvent& event) override {
        std::lock_guard lock(record_->mutex);
        record_->events.push_back(event);
    }

private:
    std::shared_ptr<Record> record_;
};

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("bf-logging-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file size limit of the process, as a full disk: a write past it is cut short.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace Brightforge::Logging::testing
