/*
 * Checks the text lines that the file and trace sinks write for an event. Each test builds an
 * event with MakeEvent, which gives it a fixed time, and compares the rendered line with the exact
 * expected text. The two helper functions hold the default layouts of the sinks, while the other
 * tests use small layouts of their own for level names, padding and extra properties.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "LogTestSupport.h"
#include "diagnostics/logging/FileSink.h"
#include "diagnostics/logging/OutputTemplate.h"
#include "diagnostics/logging/TextSinks.h"

namespace Brightforge::Logging {
namespace {

using testing::MakeEvent;

// The layout is parsed on the first call and shared by later ones.
const OutputTemplate& FileLine() {
    static const OutputTemplate line(FileSinkOptions::kDefaultTemplate);
    return line;
}

const OutputTemplate& TraceLine() {
    static const OutputTemplate line(TraceSink::kDefaultTemplate);
    return line;
}

// Pins the layouts as text, so a change to a default shows up here by itself and not just as
// different lines in the next test.
TEST(OutputTemplate, SinkTemplatesAreTheLineLayouts) {
    EXPECT_EQ(
        FileSinkOptions::kDefaultTemplate,
        "{Timestamp:yyyy-MM-dd HH:mm:ss.fff zzz} [{Level:u3}] {Message:lj}{NewLine}{Exception}");
    EXPECT_EQ(TraceSink::kDefaultTemplate,
              "{Timestamp:yyyy-MM-dd HH:mm:ss.fff zzz} [{Level}] {Message}{NewLine}{Exception}");
}

TEST(OutputTemplate, FileAndTraceLinesByteForByte) {
    struct Case {
        LogEvent event;
        const char* file;
        const char* trace;
    };
    // The file layout uses {Message:lj}, which drops the quotes around strings and writes
    // sequences as JSON; the trace layout keeps the quotes. The stack text ends in a newline and
    // the layout adds another, so in the file an empty line comes before the exception.
    const Case cases[] = {
        {MakeEvent(LogLevel::Warning, "Saved {Name} with {Parts} in {Seconds} s",
                   {"Blue saber", LogValue::Sequence{1, "hilt"}, 0.25}),
         "2024-03-05 07:08:09.123 +02:00 [WRN] Saved Blue saber with [1,\"hilt\"] in 0.25 s\n",
         "2024-03-05 07:08:09.123 +02:00 [Warning] Saved \"Blue saber\" with [1, \"hilt\"] in 0.25 "
         "s\n"},
        {MakeEvent(LogLevel::Error,
                   EscapeTemplateText("Missing {part}") + "\r\nStack:\r\n{StackTrace}",
                   {"Build()\nMain()\n"}, "std::runtime_error: disk full"),
         "2024-03-05 07:08:09.123 +02:00 [ERR] Missing {part}\r\nStack:\r\nBuild()\nMain()\n\n"
         "std::runtime_error: disk full\n",
         "2024-03-05 07:08:09.123 +02:00 [Error] Missing "
         "{part}\r\nStack:\r\n\"Build()\nMain()\n\"\n"
         "std::runtime_error: disk full\n"},
        {MakeEvent(LogLevel::Information, "Unbound {Value} {Broken", {}),
         "2024-03-05 07:08:09.123 +02:00 [INF] Unbound {Value} {Broken\n",
         "2024-03-05 07:08:09.123 +02:00 [Information] Unbound {Value} {Broken\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileLine().Render(c.event), c.file);
        EXPECT_EQ(TraceLine().Render(c.event), c.trace);
    }
}

TEST(OutputTemplate, LevelNames) {
    const std::tuple<LogLevel, const char*, const char*> cases[] = {
        {LogLevel::Verbose, "VRB", "Verbose"},
        {LogLevel::Debug, "DBG", "Debug"},
        {LogLevel::Information, "INF", "Information"},
        {LogLevel::Warning, "WRN", "Warning"},
        {LogLevel::Error, "ERR", "Error"},
        {LogLevel::Fatal, "FTL", "Fatal"},
    };
    OutputTemplate levels("{Level:u3}|{Level}|{Level,-12}|");
    for (const auto& [level, shortName, name] : cases) {
        // The width -12 pads on the right: "Information" has 11 letters and gets one space. A name
        // longer than 12 would make this unsigned subtraction wrap around.
        std::string padded = std::string(name) + std::string(12 - std::strlen(name), ' ');
        EXPECT_EQ(levels.Render(MakeEvent(level, "x")),
                  std::string(shortName) + "|" + name + "|" + padded + "|");
    }
}

TEST(OutputTemplate, OtherFieldsAndPlaceholders) {
    LogEvent event = MakeEvent(LogLevel::Information, "{A}", {"a"});
    // The message does not mention this property, yet the layout can still show it.
    event.AddPropertyIfAbsent("MachineName", "forge");
    // Without a format the time keeps all seven decimals. An unknown name and an unclosed
    // placeholder stay as written.
    OutputTemplate layout("{Timestamp} {MachineName} {MachineName:l} {Missing} {{x}} {Level:");
    EXPECT_EQ(layout.Render(event),
              "2024-03-05T07:08:09.1234567+02:00 \"forge\" forge {Missing} {x} {Level:");
}

}  // namespace
}  // namespace Brightforge::Logging
