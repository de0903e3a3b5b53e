/*
 * Checks the exact text that the trace and writer sinks produce, and that a failed trace write
 * throws.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <sstream>

#include "LogTestSupport.h"
#include "diagnostics/logging/TextSinks.h"

namespace Brightforge::Logging {
namespace {

using testing::MakeEvent;

TEST(TraceSink, WritesTraceLinesToItsDescriptor) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        TraceSink sink(fds[1]);
        sink.Emit(MakeEvent(LogLevel::Information, "Hello {Name}", {"you"}));
        sink.Emit(MakeEvent(LogLevel::Error, "Oops", {}, "Trace"));
    }
    // With the write end closed, read returns 0 after the last byte, which ends the loop below.
    close(fds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(fds[0]);
    // Text values are quoted, and the error's extra text follows on a line of its own.
    EXPECT_EQ(text,
              "2024-03-05 07:08:09.123 +02:00 [Information] Hello \"you\"\n"
              "2024-03-05 07:08:09.123 +02:00 [Error] Oops\nTrace\n");
}

TEST(TraceSink, ReportsAFailedWrite) {
    TraceSink closed(-1);
    // Descriptor -1 is never valid, so the write fails.
    EXPECT_THROW(closed.Emit(MakeEvent(LogLevel::Information, "lost")), std::system_error);
}

TEST(TextWriterSink, WritesTheGivenLayout) {
    std::ostringstream out;
    TextWriterSink sink(out, "{Message}");
    sink.Emit(MakeEvent(LogLevel::Error, "  Bad {Value}  ", {LogValue(LogValue::Sequence{1})}));
    // Only what the layout names is written: no timestamp, no line break, and the outer blanks
    // stay.
    EXPECT_EQ(out.str(), "  Bad [1]  ");
}

}  // namespace
}  // namespace Brightforge::Logging
