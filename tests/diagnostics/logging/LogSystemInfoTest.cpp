/*
 * Checks the system report written at the start of a log: it creates a reports folder, starts a
 * diagnostics program on one platform, then logs the collected facts as a single event. The facts
 * come from a callback, so each case can supply sample values or throw. A recording logger renders
 * every message as it arrives, and the cases compare the number, order and text of the entries. A
 * failing step logs an error and the following steps still run.
 */
#include <gtest/gtest.h>

#include "LogTestSupport.h"
#include "diagnostics/logging/LogSystemInfo.h"
#include "support/SampleSystemFacts.h"

namespace Brightforge::Logging {
namespace {

using testing::TempDir;

// Keeps what was logged, rendered as the files render messages.
class RecordingLogger : public ILogger {
public:
    struct Line {
        std::string level, text;
        bool withException;
    };
    std::vector<Line> lines;

    void LogError(std::string_view m, std::span<const LogValue> a) override { Add("ERR", m, a); }
    void LogError(std::exception_ptr ex, std::string_view m, std::span<const LogValue> a) override {
        // Keeps just whether an exception was passed, which is all the failure cases ask about.
        Add("ERR", m, a, ex != nullptr);
    }
    void LogInfo(std::string_view m, std::span<const LogValue> a) override { Add("INF", m, a); }
    void LogWarning(std::string_view m, std::span<const LogValue> a) override { Add("WRN", m, a); }
    void LogVerbose(std::string_view m, std::span<const LogValue> a) override { Add("VRB", m, a); }

private:
    void Add(const char* level, std::string_view m, std::span<const LogValue> a,
             bool withException = false) {
        auto parsed = MessageTemplate::Parse(m);
        std::string text;
        // With both flags set, a string value on its own appears without quotes while a list is
        // written as JSON, as in the expected quality level names: ["Low","High"].
        parsed.Render(parsed.Bind(a), ValueFormat{.literal = true, .json = true}, text);
        lines.push_back({level, text, withException});
    }
};

TEST(LogSystemInfo, OneEventWithEachResolutionOnItsOwnLine) {
    TempDir dir;
    SystemFacts facts = SampleSystemFacts();
    facts.screen = {1920, 1080, 144,
                    true, 96,   {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 144}}};
    facts.quality.levelName = "High";
    facts.quality.level = 2;
    facts.quality.levelNames = {"Low", "High"};
    RecordingLogger logger;
    LogSystemInfo(logger, dir.Path() / "System", [&] { return facts; }).Output();

    // Two entries, the folder and the report; the facts that name WindowsPlayer in a later case
    // add two more between them.
    ASSERT_EQ(logger.lines.size(), 2u);
    EXPECT_EQ(logger.lines[0].text, "Creating directory " + (dir.Path() / "System").string());
    const std::string& report = logger.lines[1].text;
    EXPECT_TRUE(
        report.starts_with("=== Engine System Information ===\r\nApplication\r\n"
                           "    dataPath: \r\n"));
    EXPECT_NE(report.find("\r\n    operatingSystem: Debian 12\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\n    supportsShadows: true\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\nQualitySettings\r\n    Current quality level: High (2)\r\n"
                          "    Quality level names: [\"Low\",\"High\"]\r\n"),
              std::string::npos);
    EXPECT_TRUE(
        report.ends_with("Screen\r\n    currentResolution: 1920 x 1080\r\n"
                         "    refreshRate: 144 hz\r\n    fullScreen: true\r\n"
                         "Resolutions\r\n"
                         "[0] 800 x 600 (60 hz)\r\n[1] 1280 x 720 (60 hz)\r\n"
                         "[2] 1920 x 1080 (144 hz)"))
        << report;
    // The 12 is three resolutions times the four numbers shown on each line: index, width, height
    // and rate. Another resolution in the facts changes this count.
    EXPECT_EQ(LogSystemInfo::Values(facts).size(), 52u + 12u);
    // A placeholder without a value stays in the text as written, so a leftover brace reveals one
    // that was missed.
    EXPECT_EQ(report.find('{'), std::string::npos) << "a placeholder without its value";
}

TEST(LogSystemInfo, EachStepReportsItsOwnFailure) {
    TempDir dir;
    // A regular file stands where a parent folder is needed, which makes creating the folder fail.
    std::ofstream(dir.Path() / "file") << "not a folder";
    RecordingLogger logger;
    LogSystemInfo(logger, dir.Path() / "file" / "System", []() -> SystemFacts {
        throw std::runtime_error("no facts");
    }).Output();
    // The first entry announces the folder before the attempt. The third shows that collecting the
    // facts was still tried after the folder had failed.
    ASSERT_EQ(logger.lines.size(), 3u);
    EXPECT_EQ(logger.lines[1].text, "Failed to create system reports path.");
    EXPECT_TRUE(logger.lines[1].withException);
    EXPECT_EQ(logger.lines[2].text, "Failed to get engine system info");
    EXPECT_TRUE(logger.lines[2].withException);
}

TEST(LogSystemInfo, TheOtherPlatformsDiagnosticsProgramIsStartedWithoutAShell) {
    TempDir dir;
    SystemFacts facts = SampleSystemFacts();
    // The platform named in the facts selects this step, not the system the test runs on.
    facts.platform = "WindowsPlayer";
    RecordingLogger logger;
    // A shell would split this path at the semicolon and run "touch {x}". The last check looks for
    // the file that would leave in the working directory.
    LogSystemInfo(logger, dir.Path() / "Sys; touch {x}", [&] { return facts; }).Output();
    ASSERT_EQ(logger.lines.size(), 4u);
    EXPECT_EQ(logger.lines[1].text,
              "Saving dxdiag output to " + (dir.Path() / "Sys; touch {x}" / "dxdiag.txt").string());
    EXPECT_EQ(logger.lines[2].level, "ERR");  // no such program here
    EXPECT_EQ(logger.lines[2].text, "Failed to run dxdiag");
    // The failed start is logged as an error and does not hold back the report.
    EXPECT_TRUE(logger.lines[3].text.starts_with("=== Engine System Information ==="));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("{x}")));
}

}  // namespace
}  // namespace Brightforge::Logging
