#include "diagnostics/logging/TextSinks.h"

#include <system_error>

#include "diagnostics/logging/FileDescriptor.h"

namespace Brightforge::Logging {

TextWriterSink::TextWriterSink(std::ostream& out, std::string_view outputTemplate)
    : out_(out), template_(outputTemplate) {}

void TextWriterSink::Emit(const LogEvent& event) {
    std::string text;
    template_.Render(event, text);
    std::lock_guard lock(mutex_);
    out_ << text;
    out_.flush();
}

TraceSink::TraceSink(int fd, std::string_view outputTemplate)
    : fd_(fd), template_(outputTemplate) {}

void TraceSink::Emit(const LogEvent& event) {
    std::string text;
    template_.Render(event, text);
    std::lock_guard lock(mutex_);
    std::size_t written = 0;
    if (std::error_code error = WriteAll(fd_, text, written))
        throw std::system_error(error, "Cannot write the trace output");
}

}  // namespace Brightforge::Logging
