#pragma once

#include <unistd.h>

#include <mutex>
#include <ostream>
#include <string_view>

#include "diagnostics/logging/LogSink.h"
#include "diagnostics/logging/OutputTemplate.h"

namespace Brightforge::Logging {

// Writes each event as text to a stream it does not own, flushing after every event.
class TextWriterSink : public LogSink {
public:
    TextWriterSink(std::ostream& out, std::string_view outputTemplate);
    void Emit(const LogEvent& event) override;

private:
    std::ostream& out_;
    OutputTemplate template_;
    std::mutex mutex_;
};

// The trace output: each event as text to a file descriptor it does not own (standard
// error by default), one whole line per write call so lines of other writers cannot split it.
class TraceSink : public LogSink {
public:
    static constexpr std::string_view kDefaultTemplate =
        "{Timestamp:yyyy-MM-dd HH:mm:ss.fff zzz} [{Level}] {Message}{NewLine}{Exception}";

    explicit TraceSink(int fd = STDERR_FILENO, std::string_view outputTemplate = kDefaultTemplate);
    void Emit(const LogEvent& event) override;

private:
    int fd_;
    OutputTemplate template_;
    std::mutex mutex_;
};

}  // namespace Brightforge::Logging
