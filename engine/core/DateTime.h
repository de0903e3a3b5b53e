#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00:00
// (proleptic Gregorian calendar), with a kind saying whether it is local time, UTC or
// unspecified. Comparison and differences look at the ticks only, never at the kind.
// Arithmetic clamps to [MinValue, MaxValue]. Local time is the operating system's time
// zone (TZ), read at each conversion; offsets are whole minutes. A local time inside a
// daylight-saving gap or overlap converts with one of the two neighbouring offsets.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 end
    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
    // Components out of range (month 13, 30 February, hour 24, ...) are a programming error:
    // they throw std::out_of_range.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified)
        : DateTime(year, month, day, 0, 0, 0, 0, kind) {}
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind);

    static DateTime UtcNow();
    static DateTime Now();    // local
    static DateTime Today();  // local midnight
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.ticks_, kind);
    }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Offset of the local time zone from UTC at `value` (read as UTC when its kind is Utc,
    // as local time otherwise).
    static TimeSpan LocalUtcOffset(DateTime value);

    // Fixes the instant `UtcNow`/`Now`/`Today` report (any kind; Unspecified reads as local,
    // as in ToUniversalTime) until reset. The fixed clock is shared by every thread.
    static void SetClockForTests(DateTime now);
    static void AdvanceClockForTests(TimeSpan delta);
    static void ResetClockForTests();

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerHour); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DayOfWeek GetDayOfWeek() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }

    // Local stays as it is; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;
    // Utc stays as it is; Local and Unspecified are read as local time.
    DateTime ToUniversalTime() const;

    // Round-trip text: yyyy-MM-ddTHH:mm:ss, then a point and up to seven fraction digits
    // (trailing zeros dropped, nothing at all for a zero fraction), then "Z" for Utc, the
    // local offset as +hh:mm or -hh:mm for Local, nothing for Unspecified.
    std::string ToIsoString() const;
    // Reads the forms ToIsoString writes (1 to 7 fraction digits) and keeps the kind: "Z"
    // gives Utc, an offset gives the same instant as Local, no suffix gives Unspecified.
    // Anything else, or an instant outside the range, gives nothing.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // The round-trip text (ToIsoString).
    std::string ToString() const { return ToIsoString(); }
    // Custom pattern, invariant culture: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy, h hh
    // (12-hour clock), H HH, m mm, s ss, f..fffffff, F..FFFFFFF (trailing zeros dropped, and
    // a point before an empty fraction), t tt, z zz zzz (offset; +00:00 for Utc), K (as in
    // the round-trip text), '...' and "..." literals, \c, %c; every other character is
    // itself. A one-letter pattern is read as that custom specifier; an empty one gives the
    // round-trip text.
    std::string ToString(std::string_view format) const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc};

}  // namespace engine
