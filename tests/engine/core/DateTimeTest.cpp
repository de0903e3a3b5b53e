/*
 * Checks DateTime and TimeSpan: ISO text, custom patterns, time zone conversion, calendar fields,
 * arithmetic limits and JSON. A value is a count of ticks plus a kind, and comparison looks at the
 * ticks alone, so tests that care about the kind check it separately. Tests that depend on local
 * time first set a zone with ScopedTimeZone, so the machine's own zone does not affect them. One
 * test replaces the clock and puts the real one back before it ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/DateTimeJson.h"

using namespace engine;

namespace {

constexpr auto Utc = DateTimeKind::Utc;
constexpr auto Local = DateTimeKind::Local;
constexpr auto Unspecified = DateTimeKind::Unspecified;

// Runs a test under a POSIX TZ rule (no zone database needed) and restores the old zone.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) {
        // Copied into a string because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", rule, 1);
        // Makes the C library read TZ again.
        tzset();
    }
    ~ScopedTimeZone() {
        // A variable that was not set before is removed, since an empty TZ is not the same as
        // none.
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// POSIX offsets are what is added to local time to get UTC, so the sign is reversed: -5:30 is a
// zone ahead of UTC.
constexpr const char* kPlusFiveThirty = "<+0530>-5:30";
constexpr const char* kMinusThreeThirty = "<-0330>3:30";
// Summer time runs from the second Sunday in March to the first Sunday in November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// A tick is 100 ns, so 10,000,000 make a second and 5,000,000 extra ticks read as ".5".
DateTime At(int y, int mo, int d, int h, int mi, int s, std::int64_t extraTicks,
            DateTimeKind kind) {
    return DateTime(y, mo, d, h, mi, s, kind).AddTicks(extraTicks);
}

}  // namespace

TEST(DateTime, IsoTextTrimsTheFractionAndMarksTheKind) {
    ScopedTimeZone zone(kPlusFiveThirty);
    // Trailing zeros of the fraction go: 1,234,500 ticks become ".12345", and no ticks leave no
    // point at all. Utc ends in Z, Local in its offset, and Unspecified in nothing.
    struct Case {
        DateTime value;
        const char* text;
    } cases[] = {
        {At(2024, 3, 5, 7, 8, 9, 0, Utc), "2024-03-05T07:08:09Z"},
        {At(2024, 3, 5, 7, 8, 9, 1'234'500, Utc), "2024-03-05T07:08:09.12345Z"},
        {At(2024, 3, 5, 7, 8, 9, 1'234'567, Utc), "2024-03-05T07:08:09.1234567Z"},
        {At(2024, 3, 5, 7, 8, 9, 1, Unspecified), "2024-03-05T07:08:09.0000001"},
        {At(2024, 3, 5, 7, 8, 9, 5'000'000, Local), "2024-03-05T07:08:09.5+05:30"},
        {DateTime(), "0001-01-01T00:00:00"},
        {DateTime::MaxValue, "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToIsoString(), c.text);

    // Zones nest: this one ends first and puts back the zone set above, which then restores the
    // original.
    ScopedTimeZone west(kMinusThreeThirty);
    EXPECT_EQ(At(2024, 1, 2, 0, 0, 0, 0, Local).ToIsoString(), "2024-01-02T00:00:00-03:30");
}

TEST(DateTime, IsoTextRoundTripsKeepingTheKind) {
    ScopedTimeZone zone(kNewYork);
    for (DateTime value :
         {At(2024, 7, 1, 8, 0, 0, 1'000'001, Local), At(2024, 1, 15, 23, 59, 59, 9'999'999, Local),
          At(1999, 12, 31, 12, 0, 0, 10, Utc), At(2000, 2, 29, 0, 0, 0, 0, Utc),
          At(2024, 5, 5, 5, 5, 5, 50, Unspecified), DateTime()}) {
        std::string text = value.ToIsoString();
        auto parsed = DateTime::ParseIso(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->Ticks(), value.Ticks()) << text;
        EXPECT_EQ(parsed->Kind(), value.Kind()) << text;
    }
}

TEST(DateTime, LocalTimesAtTheCalendarsEndsRoundTrip) {
    for (const char* rule : {kPlusFiveThirty, kMinusThreeThirty}) {
        ScopedTimeZone zone(rule);
        // Turning these into UTC would leave the calendar for one zone at each end: five and a
        // half hours before the first tick, or three and a half after the last. The text must
        // still give back the same ticks.
        for (DateTime value : {DateTime(0, Local), DateTime(DateTime::MaxTicks, Local)}) {
            std::string text = value.ToIsoString();
            auto parsed = DateTime::ParseIso(text);
            ASSERT_TRUE(parsed) << rule << " " << text;
            EXPECT_EQ(parsed->Ticks(), value.Ticks()) << rule << " " << text;
            EXPECT_EQ(parsed->Kind(), Local);
        }
    }
}

TEST(DateTime, ParsedOffsetBecomesTheSameInstantInLocalTime) {
    ScopedTimeZone zone(kPlusFiveThirty);
    auto parsed = DateTime::ParseIso("2024-01-01T12:00:00+01:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Kind(), Local);
    // 12:00 at +01:00 is 11:00 UTC, and 5:30 more makes 16:30.
    EXPECT_EQ(*parsed, At(2024, 1, 1, 16, 30, 0, 0, Local));
    EXPECT_EQ(DateTime::ParseIso("2024-01-01T12:00:00.25-02:00")->ToUniversalTime(),
              At(2024, 1, 1, 14, 0, 0, 2'500'000, Utc));
}

TEST(DateTime, ParseRejectsOtherTexts) {
    // Besides bad syntax and impossible dates, the list holds an eighth fraction digit, an offset
    // of 15 hours, and two valid-looking texts whose offset pushes the instant just outside the
    // calendar.
    for (const char* text :
         {"", "2024-01-01", "2024-01-01 00:00:00", "2024-1-01T00:00:00", "2024-13-01T00:00:00",
          "2023-02-29T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:60:00",
          "2024-01-01T00:00:00.", "2024-01-01T00:00:00.12345678", "2024-01-01T00:00:00+0500",
          "2024-01-01T00:00:00+15:00", "2024-01-01T00:00:00Zjunk", "2024-01-01T00:00:00 ",
          "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00", "0000-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(DateTime, LocalConversionFollowsDaylightSaving) {
    ScopedTimeZone zone(kNewYork);
    // New York is 4 hours behind UTC in July and 5 in January, so noon becomes 8:00 and 7:00.
    DateTime summerUtc = At(2024, 7, 1, 12, 0, 0, 0, Utc);
    DateTime winterUtc = At(2024, 1, 1, 12, 0, 0, 0, Utc);
    EXPECT_EQ(summerUtc.ToLocalTime(), At(2024, 7, 1, 8, 0, 0, 0, Local));
    EXPECT_EQ(winterUtc.ToLocalTime(), At(2024, 1, 1, 7, 0, 0, 0, Local));
    EXPECT_EQ(summerUtc.ToLocalTime().Kind(), Local);
    EXPECT_EQ(summerUtc.ToLocalTime().ToIsoString(), "2024-07-01T08:00:00-04:00");
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime(), summerUtc);
    EXPECT_EQ(winterUtc.ToLocalTime().ToUniversalTime().Kind(), Utc);
    EXPECT_EQ(DateTime::LocalUtcOffset(summerUtc), TimeSpan(-4, 0, 0));
    // Just after the spring change the offset of the same clock numbers read as UTC is still
    // the winter one; the conversion must settle on the summer offset.
    EXPECT_EQ(At(2024, 3, 10, 3, 30, 0, 0, Local).ToUniversalTime(),
              At(2024, 3, 10, 7, 30, 0, 0, Utc));
    // The offset of a Local value is found from its local clock time, so it agrees with the
    // conversion above.
    EXPECT_EQ(DateTime::LocalUtcOffset(At(2024, 3, 10, 3, 30, 0, 0, Local)), TimeSpan(-4, 0, 0));

    // Converting a value already of the target kind changes nothing; Unspecified reads as UTC
    // going to local and as local going to UTC.
    EXPECT_EQ(summerUtc.ToUniversalTime(), summerUtc);
    // SpecifyKind changes the label and leaves the ticks alone; no hours are shifted.
    DateTime plain = DateTime::SpecifyKind(summerUtc, Unspecified);
    EXPECT_EQ(plain.ToLocalTime(), summerUtc.ToLocalTime());
    EXPECT_EQ(plain.ToUniversalTime(), At(2024, 7, 1, 16, 0, 0, 0, Utc));
}

TEST(DateTime, FixedClockDrivesNowAndToday) {
    ScopedTimeZone zone(kPlusFiveThirty);
    DateTime::SetClockForTests(At(2024, 2, 29, 20, 0, 0, 0, Utc));
    EXPECT_EQ(DateTime::UtcNow(), At(2024, 2, 29, 20, 0, 0, 0, Utc));
    EXPECT_EQ(DateTime::UtcNow().Kind(), Utc);
    // 20:00 UTC plus 5:30 is 01:30 the next day, which takes the local date from the leap day into
    // March while UTC is still in February.
    EXPECT_EQ(DateTime::Now(), At(2024, 3, 1, 1, 30, 0, 0, Local));
    EXPECT_EQ(DateTime::Now().Kind(), Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 1, Local));
    EXPECT_EQ(DateTime::Today().Kind(), Local);

    // A negative span turns the clock back: 18:00 UTC is 23:30 local, on the 29th again.
    DateTime::AdvanceClockForTests(TimeSpan::FromHours(-2));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 2, 29, Local));

    // The fixed clock is shared by the whole process, so it must be reset before this comparison
    // and for later tests. The 5 s margin allows for whole seconds and a slow run.
    DateTime::ResetClockForTests();
    auto system = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    EXPECT_NEAR((DateTime::UtcNow() - DateTime::UnixEpoch).TotalSeconds(),
                static_cast<double>(system), 5.0);
}

TEST(DateTime, CalendarFieldsAndInvalidComponents) {
    struct Case {
        int y, m, d;
        DayOfWeek weekday;
    } cases[] = {{1, 1, 1, DayOfWeek::Monday},      {1900, 3, 1, DayOfWeek::Thursday},
                 {1970, 1, 1, DayOfWeek::Thursday}, {2000, 2, 29, DayOfWeek::Tuesday},
                 {2024, 3, 5, DayOfWeek::Tuesday},  {9999, 12, 31, DayOfWeek::Friday}};
    for (const auto& c : cases) {
        DateTime value(c.y, c.m, c.d, 13, 14, 15, 16, Unspecified);
        EXPECT_EQ(value.Year(), c.y);
        EXPECT_EQ(value.Month(), c.m);
        EXPECT_EQ(value.Day(), c.d);
        EXPECT_EQ(value.Hour(), 13);
        EXPECT_EQ(value.Minute(), 14);
        EXPECT_EQ(value.Second(), 15);
        EXPECT_EQ(value.Millisecond(), 16);
        EXPECT_EQ(value.GetDayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
        // The right side has no kind given; the check passes because equality compares ticks.
        EXPECT_EQ(value.Date(), DateTime(c.y, c.m, c.d));
    }
    EXPECT_EQ(DateTime(1970, 1, 1, Utc), DateTime::UnixEpoch);
    // Century years are leap years only when 400 divides them: 2000 is one, 1900 is not.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);

    // Impossible parts throw, unlike arithmetic, which stops at the ends of the calendar.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(DateTime, ArithmeticKeepsTheKindAndClampsAtTheEnds) {
    DateTime start = At(2024, 2, 28, 22, 0, 0, 0, Local);
    DateTime later = start.AddHours(50);
    // Two hours reach midnight on the leap day, and 48 more make March 2.
    EXPECT_EQ(later, At(2024, 3, 2, 0, 0, 0, 0, Local));
    EXPECT_EQ(later.Kind(), Local);
    EXPECT_EQ(later - start, TimeSpan::FromHours(50));
    EXPECT_EQ((start - later).TotalHours(), -50.0);
    EXPECT_LT(start, later);
    // Comparison reads the ticks only.
    EXPECT_EQ(DateTime::SpecifyKind(start, Utc), start);

    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddTicks(-1), DateTime::MinValue);
    // Adding the extreme spans directly would overflow 64 bits, so the limit has to be found
    // before the sum is formed.
    EXPECT_EQ(DateTime::MinValue.Add(TimeSpan(INT64_MIN)), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.Add(TimeSpan(INT64_MAX)), DateTime::MaxValue);
}

TEST(DateTime, CustomPatterns) {
    ScopedTimeZone zone(kPlusFiveThirty);
    DateTime evening = At(2024, 3, 5, 17, 8, 9, 1'234'567, Local);
    DateTime justAfterMidnight = At(2024, 3, 5, 0, 15, 0, 0, Utc);
    // The less obvious rows: hh shows midnight as 12; F drops trailing zeros, and the point too
    // when nothing follows it; % makes the next letter stand alone, so "H%d" gives 17 and 5 as
    // "175". K gives nothing for an Unspecified value, an unknown letter such as Q is copied, and
    // an unclosed quote runs to the end.
    struct Case {
        DateTime value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {evening, "yyyy/MM/dd HH:mm:ss", "2024/03/05 17:08:09"},
        {evening, "hh':'mm':'ss'.'fff", "05:08:09.123"},
        {justAfterMidnight, "hh':'mm':'ss'.'fff", "12:15:00.000"},
        {evening, "yyyy-MM-dd HH:mm:ss.fff zzz", "2024-03-05 17:08:09.123 +05:30"},
        {justAfterMidnight, "HH:mm zzz|z|zz", "00:15 +00:00|+0|+00"},
        {evening, "ddd dd MMM yyyy; dddd, MMMM d; yy y",
         "Tue 05 Mar 2024; Tuesday, March 5; 24 24"},
        {evening, "h:m:s tt t", "5:8:9 PM P"},
        {justAfterMidnight, "ss.FFF|ss.FFFFFFF", "00|00"},
        {evening, "ss.FFFFFFF|fffffff", "09.1234567|1234567"},
        {evening, "K", "+05:30"},
        {justAfterMidnight, "K", "Z"},
        {DateTime(2024, 3, 5), "'K='K;", "K=;"},
        {evening, "\\y\\e\\a\\r yyyy \"at\" H%d", "year 2024 at 175"},
        {evening, "%d", "5"},
        {evening, "Q_# 'unclosed", "Q_# unclosed"},
        {DateTime(5, 1, 2), "yyyy|yyy|yy", "0005|005|05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(c.pattern), c.text) << c.pattern;
    EXPECT_EQ(evening.ToString(), evening.ToIsoString());
}

TEST(TimeSpan, PartsTotalsAndText) {
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // 86,400 + 7,200 + 180 + 4 seconds and 5 ms.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.005);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93784.005 / 60);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");

    TimeSpan negative = -span;
    // Each part carries the sign, while the text shows it once in front.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_EQ(negative.Duration(), span);
    EXPECT_EQ(negative.ToString(), "-1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
    EXPECT_EQ(TimeSpan(0, 0, 59).ToString(), "00:00:59");

    // Leap day counted; seconds rounded to the nearest tick.
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).Days(), 2);
    // This is half a tick, which rounds up to one.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1);
    // NaN has no nearest tick and becomes zero.
    EXPECT_EQ(TimeSpan::FromMilliseconds(std::nan("")), TimeSpan::Zero());

    // Saturation instead of overflow.
    TimeSpan max(INT64_MAX), min(INT64_MIN);
    EXPECT_EQ(max + TimeSpan(1), max);
    EXPECT_EQ(min - TimeSpan(1), min);
    // The smallest 64-bit value has no positive counterpart, so its negation stops at the largest.
    EXPECT_EQ(-min, max);
    EXPECT_EQ(TimeSpan::FromDays(1e300), max);
    // 64 bits of ticks hold about 10.7 million days, far fewer than INT32_MAX.
    EXPECT_EQ(TimeSpan(INT32_MAX, 0, 0, 0), max);
    EXPECT_EQ(min.ToString().substr(0, 9), "-10675199");
}

TEST(DateTime, JsonHoldsTheRoundTripText) {
    ScopedTimeZone zone(kMinusThreeThirty);
    DateTime local = At(2024, 6, 1, 9, 30, 0, 1'200'000, Local);
    nlohmann::json j = local;
    // 1,200,000 ticks are 0.12 s, written without trailing zeros.
    EXPECT_EQ(j.dump(), "\"2024-06-01T09:30:00.12-03:30\"");
    DateTime back = j.get<DateTime>();
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.Kind(), Local);
    // The kind comes from the end of the text alone: no suffix gives Unspecified, Z gives Utc.
    EXPECT_EQ(nlohmann::json("2024-06-01T09:30:00").get<DateTime>().Kind(), Unspecified);
    EXPECT_EQ(nlohmann::json("2024-06-01T09:30:00Z").get<DateTime>().Kind(), Utc);
    // Text that does not parse and a JSON null both throw the library's own exception type, so
    // callers can catch them with other JSON errors.
    EXPECT_THROW(nlohmann::json("yesterday").get<DateTime>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json(nullptr).get<DateTime>(), nlohmann::json::exception);
}
