/*
 * Tests the two ways system facts are presented: report cards made of titled rows, and a single
 * log event that lists everything. Facts come in through callbacks, so the tests feed fixed
 * samples, change them between reads or throw from them. RecordingLogger stands in for the real
 * logger and keeps each rendered line for comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "LogTestSupport.h"
#include "diagnostics/logging/LogSystemInfo.h"
#include "diagnostics/logging/SystemInfoReports.h"

namespace Brightforge::Logging {
namespace {

using Debugger::Components::Report;
using Debugger::Components::ReportCardText;
using Debugger::Components::SystemInfoReports;
using testing::TempDir;

TEST(SystemInfoReports, BytesReadableByMagnitudeWithTheSignKept) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // The unit goes by magnitude and the sign is kept. 1025 / 1024 = 1.00098 shows as 1.001. The
    // largest value is 8191 whole PB, and 8191 / 1024 = 7.99902, hence 7.999 EB and not 8. The
    // smallest value has no positive counterpart in 64 bits, so simply negating it would overflow.
    const Case cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {-1023, "-1023 B"},
        {1024, "1 KB"},
        {1025, "1.001 KB"},
        {-1024, "-1 KB"},
        {-1536, "-1.5 KB"},
        {1048576, "1 MB"},
        {(std::int64_t{3} << 29), "1.5 GB"},
        {std::int64_t{1} << 40, "1 TB"},
        {std::int64_t{5} << 50, "5 PB"},
        {std::int64_t{1} << 60, "1 EB"},
        {kMax, "7.999 EB"},
        {kMin, "-8 EB"},
        {kMin + 1, "-8 EB"},
    };
    // The format allows up to three decimals without trailing zeros, and its final blank separates
    // number and unit.
    for (const Case& c : cases)
        EXPECT_EQ(SystemInfoReports::GetBytesReadable(c.bytes, "0.### "), c.text) << c.bytes;
}

TEST(ReportCard, AlignsValuesFourBlanksPastTheLongestLabel) {
    Report report("Application", {Report::ReportInfo("ID:", "com.example.saber"),
                                  Report::ReportInfo("Product Name:", "Saber Workshop")});
    // "Product Name:" has 13 characters, and four blanks bring the values to column 17. "ID:" has
    // 3, so it is padded with 14 blanks.
    EXPECT_EQ(ReportCardText(report),
              "<color=#C0C0C0>Application</color>\n"
              "ID:              com.example.saber\n"
              "Product Name:    Saber Workshop\n");
    EXPECT_EQ(std::string("ID:              ").size(), 17u);
}

// Sets only what the tests compare. Other fields keep their defaults, so dataPath, for one, is
// empty in the logged report.
SystemFacts SampleFacts() {
    SystemFacts f;
    f.operatingSystem = "Debian 12";
    f.systemMemorySize = 1536;
    f.processorFrequency = 2900;
    f.processorCount = 8;
    f.graphicsMemorySize = 0;
    f.productName = "Saber Workshop";
    f.installMode = "Store";
    f.installerName = "com.store";
    f.engineVersion = "0.9.0";
    f.developmentBuild = true;
    f.supportsShadows = true;
    return f;
}

TEST(SystemInfoReports, BuiltOnceWithLiveRowsReadOnEveryRead) {
    int factReads = 0;
    ScreenFacts screen{1280, 720, 60, false, 96, {}};
    BatteryFacts battery{"Charging", 0.5f};
    // The callbacks capture by reference, so assigning to screen or battery later changes what the
    // live rows return.
    SystemInfoReports reports({[&] {
                                   ++factReads;
                                   return SampleFacts();
                               },
                               [&] { return screen; }, [&] { return battery; }});
    // Nothing is built by the constructor; the rows exist only after BuildReports().
    EXPECT_TRUE(reports.Reports().empty());
    reports.BuildReports();
    // The second call must do nothing: the facts are read once and the number of reports does not
    // grow.
    reports.BuildReports();
    EXPECT_EQ(factReads, 1);

    const auto& all = reports.Reports();
    std::vector<std::string> titles;
    for (const auto& r : all)
        titles.push_back(r.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"System", "Application", "Engine", "Display",
                                                "Graphics", "Device Features"}));
    EXPECT_EQ(all[0].Info[6].Content(), "2900 MHz 8");
    // systemMemorySize counts megabytes, so 1536 reads as 1.5 GB.
    EXPECT_EQ(all[0].Info[7].Content(), "1.5 GB");
    // Install mode and installer name are joined without a separator.
    EXPECT_EQ(all[1].Info[4].Content(), "Storecom.store");
    EXPECT_EQ(all[2].Info[0].Content(), "Brightforge engine 0.9.0 Debug");
    EXPECT_EQ(all[4].Info[4].Content(), "0 B");
    EXPECT_EQ(all[4].Info[11].Content(), "True");

    // Display and battery rows are live: Content() asks the callback each time, while the other
    // rows keep the values from the build.
    EXPECT_EQ(all[3].Info[0].Content(), "Windowed 1280x720 60Hz 96dpi");
    EXPECT_EQ(all[5].Info[0].Content(), "(Charging) 50%");
    // Changed after the build and without another one; the same row objects must now give the new
    // text.
    screen = {1920, 1080, 144, true, 401.5f, {}};
    battery = {"Full", 1.0f};
    EXPECT_EQ(all[3].Info[0].Content(), "Full-Screen 1920x1080 144Hz 401.5dpi");
    EXPECT_EQ(all[5].Info[0].Content(), "(Full) 100%");
}

TEST(SystemInfoReports, ReportsSerialiseTitleAndInfoOnly) {
    int reads = 0;
    // The provider counts its calls, so "read 1" in the output shows that serialising reads the
    // content a single time.
    Report report("Display", {Report::ReportInfo("Resolution:", Report::ReportInfo::Provider([&] {
                                                     return "read " + std::to_string(++reads);
                                                 }))});
    // An ordered_json keeps the order of insertion. A plain json object would sort its keys and
    // put Info before Title.
    nlohmann::ordered_json json = report;
    EXPECT_EQ(json.dump(),
              R"({"Title":"Display","Info":[{"Title":"Resolution:","Content":"read 1"}]})");
}

// Keeps what was logged, rendered as the files render messages.
class RecordingLogger : public ILogger {
public:
    struct Line {
        std::string level, text;
        bool withException;
    };
    std::vector<Line> lines;

    void LogError(std::string_view m, std::span<const LogValue> a) override { Add("ERR", m, a); }
    // The only overload that can mark a line as having an exception; a null pointer counts as
    // none.
    void LogError(std::exception_ptr ex, std::string_view m, std::span<const LogValue> a) override {
        Add("ERR", m, a, ex != nullptr);
    }
    void LogInfo(std::string_view m, std::span<const LogValue> a) override { Add("INF", m, a); }
    void LogWarning(std::string_view m, std::span<const LogValue> a) override { Add("WRN", m, a); }
    void LogVerbose(std::string_view m, std::span<const LogValue> a) override { Add("VRB", m, a); }

private:
    void Add(const char* level, std::string_view m, std::span<const LogValue> a,
             bool withException = false) {
        // Takes the path of a real message: parse the template, bind the arguments by its
        // placeholders, then render.
        auto parsed = MessageTemplate::Parse(m);
        std::string text;
        // With literal set, texts appear without quotes, as in "High (2)", and with json set, a
        // list appears as ["Low","High"].
        parsed.Render(parsed.Bind(a), ValueFormat{.literal = true, .json = true}, text);
        lines.push_back({level, text, withException});
    }
};

TEST(LogSystemInfo, OneEventWithEachResolutionOnItsOwnLine) {
    TempDir dir;
    SystemFacts facts = SampleFacts();
    // In order: width, height, refresh rate, full screen, dpi and the list of resolutions.
    facts.screen = {1920, 1080, 144,
                    true, 96,   {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 144}}};
    facts.quality.levelName = "High";
    facts.quality.level = 2;
    facts.quality.levelNames = {"Low", "High"};
    RecordingLogger logger;
    LogSystemInfo(logger, dir.Path() / "System", [&] { return facts; }).Output();

    // One line for creating the folder and one for the whole report, however many resolutions
    // there are.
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
    // Each resolution adds four values, namely index, width, height and rate, so three of them
    // give 12 on top of the fixed 52.
    EXPECT_EQ(LogSystemInfo::Values(facts).size(), 52u + 12u);
    // A placeholder left without a value would stay in the text with its brace, which makes this a
    // check that values and template agree.
    EXPECT_EQ(report.find('{'), std::string::npos) << "a placeholder without its value";
}

TEST(LogSystemInfo, EachStepReportsItsOwnFailure) {
    TempDir dir;
    // A regular file as parent makes creating the "System" folder fail.
    std::ofstream(dir.Path() / "file") << "not a folder";
    RecordingLogger logger;
    // The throwing callback breaks the second step as well. Output() must log both failures and
    // let neither exception out.
    LogSystemInfo(logger, dir.Path() / "file" / "System", []() -> SystemFacts {
        throw std::runtime_error("no facts");
    }).Output();
    ASSERT_EQ(logger.lines.size(), 3u);
    EXPECT_EQ(logger.lines[1].text, "Failed to create system reports path.");
    EXPECT_TRUE(logger.lines[1].withException);
    EXPECT_EQ(logger.lines[2].text, "Failed to get engine system info");
    EXPECT_TRUE(logger.lines[2].withException);
}

TEST(LogSystemInfo, TheOtherPlatformsDiagnosticsProgramIsStartedWithoutAShell) {
    TempDir dir;
    SystemFacts facts = SampleFacts();
    // This value selects the branch that starts dxdiag, even though the test itself runs
    // elsewhere.
    facts.platform = "WindowsPlayer";
    RecordingLogger logger;
    // The folder name holds a shell separator with a command, and braces. A shell would run the
    // touch, and a path pasted into the template would lose "{x}".
    LogSystemInfo(logger, dir.Path() / "Sys; touch {x}", [&] { return facts; }).Output();
    ASSERT_EQ(logger.lines.size(), 4u);
    EXPECT_EQ(logger.lines[1].text,
              "Saving dxdiag output to " + (dir.Path() / "Sys; touch {x}" / "dxdiag.txt").string());
    EXPECT_EQ(logger.lines[2].level, "ERR");  // no such program here
    EXPECT_EQ(logger.lines[2].text, "Failed to run dxdiag");
    // The failed start of the program does not hold back the report that follows.
    EXPECT_TRUE(logger.lines[3].text.starts_with("=== Engine System Information ==="));
    // This is the file, relative to the working directory, that touch would have left behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("{x}")));
}

}  // namespace
}  // namespace Brightforge::Logging
