/*
 * Represents a duration as one signed 64-bit tick count from which every other value is derived.
 * Factories and operators return new values, and comparison is a plain comparison of ticks.
 * Whole-number components come from integer division, while the Total functions give the entire
 * duration in one unit as a double.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A signed duration in 100-nanosecond ticks. Arithmetic saturates at the ends of the range
// instead of overflowing; conversions from a NaN give zero.
class TimeSpan {
public:
    // One tick is 100 ns, so 10,000 of them make a millisecond; the larger units build on this
    // one.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare number can't silently turn into a duration.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // With three arguments the first is hours; with four or five it is days. TimeSpan(1, 2, 3) is
    // 01:02:03, but TimeSpan(1, 2, 3, 4) is 1.02:03:04.
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest tick.
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components of the duration, each truncated towards zero and carrying its sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder keeps the sign of the ticks: minus 90 minutes gives Hours() -1 and Minutes()
    // -30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
    }
    // Above 2^53 ticks, about 28 years, the conversion to double may round away single ticks.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    // The most negative value gives the largest positive one, since negation saturates.
    TimeSpan Duration() const { return ticks_ < 0 ? -*this : *this; }

    // "[-][d.]hh:mm:ss[.fffffff]", the fraction only when it is not zero.
    std::string ToString() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    // Goes through operator+, so it saturates as well.
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    // Defaulting the three-way comparison also supplies ==, so all six comparisons work on the
    // ticks.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

}  // namespace engine
