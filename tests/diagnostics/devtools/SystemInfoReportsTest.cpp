#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "ReportTestSupport.h"
#include "diagnostics/devtools/SystemInfoReports.h"

namespace Brightforge::Debugger::Components {
namespace {

using testing::FakeMachine;

TEST(SystemInfoReports, BytesReadableByMagnitudeWithTheSignKept) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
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
    for (const Case& c : cases)
        EXPECT_EQ(SystemInfoReports::GetBytesReadable(c.bytes, "0.### "), c.text) << c.bytes;
}

TEST(SystemInfoReports, BuiltOnceWithLiveRowsReadOnEveryRead) {
    FakeMachine machine;
    SystemInfoReports reports(machine.Sources());
    EXPECT_TRUE(reports.Reports().empty());
    reports.BuildReports();
    reports.BuildReports();
    EXPECT_EQ(machine.factReads, 1);

    const auto& all = reports.Reports();
    std::vector<std::string> titles;
    for (const auto& r : all)
        titles.push_back(r.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"System", "Application", "Engine", "Display",
                                                "Graphics", "Device Features"}));
    EXPECT_EQ(all[0].Info[6].Content(), "2900 MHz 8");
    EXPECT_EQ(all[0].Info[7].Content(), "1.5 GB");
    EXPECT_EQ(all[1].Info[4].Content(), "Storecom.store");
    EXPECT_EQ(all[2].Info[0].Content(), "Brightforge engine 0.9.0 Debug");
    EXPECT_EQ(all[4].Info[4].Content(), "0 B");
    EXPECT_EQ(all[4].Info[11].Content(), "True");

    EXPECT_EQ(all[3].Info[0].Content(), "Windowed 1280x720 60Hz 96dpi");
    EXPECT_EQ(all[5].Info[0].Content(), "(Charging) 50%");
    machine.screen = {1920, 1080, 144, true, 401.5f, {}};
    machine.battery = {"Full", 1.0f};
    EXPECT_EQ(all[3].Info[0].Content(), "Full-Screen 1920x1080 144Hz 401.5dpi");
    EXPECT_EQ(all[5].Info[0].Content(), "(Full) 100%");
}

TEST(SystemInfoReports, ReportsSerialiseTitleAndInfoOnly) {
    int reads = 0;
    Report report("Display", {Report::ReportInfo("Resolution:", Report::ReportInfo::Provider([&] {
                                                     return "read " + std::to_string(++reads);
                                                 }))});
    nlohmann::ordered_json json = report;
    EXPECT_EQ(json.dump(),
              R"({"Title":"Display","Info":[{"Title":"Resolution:","Content":"read 1"}]})");
}

}  // namespace
}  // namespace Brightforge::Debugger::Components
