/*
 * Implements a calendar date and time as a tick count from 0001-01-01 plus a kind that says how to
 * read it. Calendar fields are derived from the whole days in that count, and zone conversions ask
 * the C library for the offset at a given instant. Now and Today build on UtcNow, so fixing the
 * test clock moves them all.
 */
#include "engine/core/DateTime.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/DateTimeCalendar.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;

std::atomic<bool> g_clockFixed{false};
std::atomic<std::int64_t> g_fixedUtcTicks{0};

// Rounds towards negative infinity where plain division rounds towards zero: -15 by 10 gives -2,
// not -1. Instants before 1970 need this to land in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Offset of the local zone at a UTC instant, in ticks, truncated to whole minutes.
std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks) {
    std::time_t t =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpoch.Ticks(), kTicksPerSecond));
    std::tm local{};
    // An instant the C library cannot convert is treated as having no offset.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute;
}

std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    // First guess with the offset at the same numbers read as UTC, then settle on the
    // offset in force at the guessed instant.
    std::int64_t guess = localTicks - OffsetTicksAtUtc(localTicks);
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 first reads +2 and guesses
    // 23:30 the day before; the offset there is +1, giving the correct 00:30 UTC.
    return localTicks - OffsetTicksAtUtc(guess);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // The month is tested before DaysInMonth is called, which returns 0 for a month outside 1 to
    // 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: a date or time component is out of range");
    ticks_ = calendar::DaysFromCivil(year, month, day) * kTicksPerDay +
             TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const {
    return calendar::CivilFromDays(ticks_ / kTicksPerDay).year;
}
int DateTime::Month() const {
    return calendar::CivilFromDays(ticks_ / kTicksPerDay).month;
}
int DateTime::Day() const {
    return calendar::CivilFromDays(ticks_ / kTicksPerDay).day;
}

// Day 0 gives 1, Monday, and day 6 gives 0, Sunday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t ticks;
    // A sum that overflows 64 bits is pinned to the end of the range the span points towards.
    if (__builtin_add_overflow(ticks_, span.Ticks(), &ticks))
        ticks = span.Ticks() > 0 ? MaxTicks : 0;
    return DateTime(ticks, kind_);
}

TimeSpan DateTime::LocalUtcOffset(DateTime value) {
    // A value of any kind but Utc is read as local time, as in ToUniversalTime; ToLocalTime
    // instead reads any kind but Local as UTC.
    std::int64_t utc =
        value.kind_ == DateTimeKind::Utc ? value.ticks_ : LocalToUtcTicks(value.ticks_);
    return TimeSpan(OffsetTicksAtUtc(utc));
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + OffsetTicksAtUtc(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
    if (g_clockFixed.load()) return DateTime(g_fixedUtcTicks.load(), DateTimeKind::Utc);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UnixEpoch.Ticks() + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetClockForTests(DateTime now) {
    // The ticks are stored before the flag, so a thread that sees the clock fixed also sees the
    // new time.
    g_fixedUtcTicks = now.ToUniversalTime().Ticks();
    g_clockFixed = true;
}

void DateTime::AdvanceClockForTests(TimeSpan delta) {
    // UtcNow returns the fixed time if there is one, so repeated calls add up; on a running clock
    // this freezes it at the present plus delta.
    g_fixedUtcTicks = UtcNow().Add(delta).Ticks();
    g_clockFixed = true;
}

void DateTime::ResetClockForTests() {
    g_clockFixed = false;
}

}  // namespace engine
