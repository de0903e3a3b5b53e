#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "diagnostics/logging/FileDescriptor.h"
#include "diagnostics/logging/LogSink.h"
#include "diagnostics/logging/OutputTemplate.h"

namespace Brightforge::Logging {

struct FileSinkOptions {
    static constexpr std::string_view kDefaultTemplate =
        "{Timestamp:yyyy-MM-dd HH:mm:ss.fff zzz} [{Level:u3}] {Message:lj}{NewLine}{Exception}";
    static constexpr std::uint64_t kDefaultSizeLimit = 1073741824;

    std::string outputTemplate{kDefaultTemplate};
    // Bytes the file may hold, what it held when opened included; nullopt: no limit.
    std::optional<std::uint64_t> sizeLimitBytes = kDefaultSizeLimit;
};

// Appends UTF-8 lines to one file, unbuffered: each event reaches the file (one write call
// in the usual case) before `Emit` returns. The file is locked for the sink's lifetime, so
// no other process (nor a second sink in this one) can write it. The first event that would
// take the file past its size limit, and every event after it, is dropped. A write that fails
// part-way (a full disk) is cut back to the size before the event and `Emit` throws; later
// events are tried again.
class FileSink : public LogSink {
public:
    // Opens the file for appending, creating it if needed (its folder must exist). Throws
    // std::system_error when the file cannot be opened, with `std::errc::operation_would_block`
    // when another holder has it locked.
    explicit FileSink(std::filesystem::path path, FileSinkOptions options = {});

    void Emit(const LogEvent& event) override;

    const std::filesystem::path& Path() const { return path_; }
    std::uint64_t Size() const;
    bool IsFull() const;

private:
    std::filesystem::path path_;
    OutputTemplate template_;
    std::optional<std::uint64_t> limit_;
    UniqueFd fd_;
    mutable std::mutex mutex_;
    std::uint64_t size_ = 0;
    bool full_ = false;
};

}  // namespace Brightforge::Logging
