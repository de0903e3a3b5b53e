/*
 * Checks the text FormatTimestamp makes from an instant and a UTC offset, and the offset LocalNow
 * takes from the process time zone. The formatting tests compare given instants with literal text.
 * The last test changes TZ for the whole process and puts it back before it checks the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "LogTestSupport.h"
#include "diagnostics/logging/Timestamp.h"

namespace Brightforge::Logging {
namespace {

using namespace std::chrono;
using testing::FixedTime;
using testing::LocalTime;

TEST(Timestamp, CustomFormats) {
    // Fractions are cut, not rounded: .1234567 under ffff gives 1234, not 1235. Eight f's are more
    // than the longest run read as digits here, so they come out unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff zzz", "2024-03-05 07:08:09.123 +02:00"},
        {"y yy yyy yyyyy", "24 24 2024 02024"},
        {"M MM MMM MMMM", "3 03 Mar March"},
        {"d dd ddd dddd", "5 05 Tue Tuesday"},
        {"H HH h hh t tt", "7 07 7 07 A AM"},
        {"m mm s ss", "8 08 9 09"},
        {"f ff fff ffff fffffff", "1 12 123 1234 1234567"},
        {"ffffffff", "ffffffff"},
        {"z zz zzz", "+2 +02 +02:00"},
        {R"('yyyy' "MM" \H \\ T Q)", R"(yyyy MM H \ T Q)"},
        {"'unclosed HH", "unclosed HH"},
        {"", ""},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(FormatTimestamp(FixedTime(), format), expected) << format;
}

TEST(Timestamp, OffsetsMoveTheLocalDate) {
    const char* format = "yyyy-MM-dd HH:mm:ss.fff zzz|h tt";
    // The same instant seen from three offsets.
    auto instant = LocalTime(2024y / January / 1, 3h + 15min, 0min);
    // The offset moves the UTC instant before the date is taken: 03:15 minus 5:30 is 21:45 on the
    // last day of 2023.
    const std::pair<minutes, const char*> cases[] = {
        {0min, "2024-01-01 03:15:00.000 +00:00|3 AM"},
        {-330min, "2023-12-31 21:45:00.000 -05:30|9 PM"},
        {840min, "2024-01-01 17:15:00.000 +14:00|5 PM"},
        {-21h, "2023-12-31 06:15:00.000 -21:00|6 AM"},
    };
    for (const auto& [offset, expected] : cases)
        EXPECT_EQ(FormatTimestamp({instant.utc, offset}, format), expected) << expected;
    EXPECT_EQ(FormatTimestamp(LocalTime(2024y / February / 29, 30min, 0min), "h:mm tt MMM d"),
              "12:30 AM Feb 29");
    // An instant before 1970 has a negative count since the epoch, and its date must still come
    // out right.
    EXPECT_EQ(FormatTimestamp(LocalTime(1969y / July / 20, 20h + 17min, -5h), format),
              "1969-07-20 20:17:00.000 -05:00|8 PM");
}

TEST(Timestamp, LocalNowCarriesTheZoneOffset) {
    const char* saved = std::getenv("TZ");
    // Copied, since setenv may invalidate the pointer getenv returned.
    std::string previous = saved ? saved : "";
    setenv("TZ", "XYZ-3:30", 1);  // POSIX: 3:30 east of UTC
    tzset();
    Timestamp now = LocalNow();
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(now.offset, 210min);
    EXPECT_LT(std::abs(duration_cast<seconds>(system_clock::now() - now.utc).count()), 5);
}

}  // namespace
}  // namespace Brightforge::Logging
