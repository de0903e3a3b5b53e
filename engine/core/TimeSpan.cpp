/*
 * Does the range-checked arithmetic and the text form of TimeSpan. Integer results are computed in
 * 128 bits and results from doubles are checked before the cast; both are then cut to the 64-bit
 * range, so no path overflows a signed integer.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t Saturate(__int128 ticks) {
    if (ticks > kMax) return kMax;
    if (ticks < kMin) return kMin;
    return static_cast<std::int64_t>(ticks);
}

std::int64_t SaturatingFromDouble(double ticks) {
    // Casting NaN or an out-of-range double to an integer is undefined behaviour, so these cases
    // are settled before the cast.
    if (std::isnan(ticks)) return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (ticks >= 9223372036854775808.0) return kMax;
    if (ticks <= -9223372036854775808.0) return kMin;
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

// One int of days can exceed 64 bits of ticks, so the whole sum is formed in 128 bits. Saturating
// only at the end lets large parts of opposite sign cancel out first.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(Saturate(__int128{days} * TicksPerDay + __int128{hours} * TicksPerHour +
                      __int128{minutes} * TicksPerMinute + __int128{seconds} * TicksPerSecond +
                      __int128{milliseconds} * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    return TimeSpan(SaturatingFromDouble(std::round(value * static_cast<double>(ticksPerUnit))));
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(Saturate(__int128{a.ticks_} + b.ticks_));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan(Saturate(__int128{a.ticks_} - b.ticks_));
}

TimeSpan operator-(TimeSpan a) {
    // The most negative value has no positive counterpart in 64 bits; its negation becomes kMax.
    return TimeSpan(Saturate(-__int128{a.ticks_}));
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so the most negative value prints correctly.
    std::uint64_t magnitude =
        ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    std::uint64_t days = magnitude / TicksPerDay;
    std::uint64_t rest = magnitude % TicksPerDay;
    char buffer[64];
    // `n` is the length written so far and the offset of the next piece. The longest text, from
    // the most negative value, has 26 characters and fits the buffer.
    int n = std::snprintf(buffer, sizeof buffer, "%s", ticks_ < 0 ? "-" : "");
    if (days > 0)
        n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", (unsigned long long)days);
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02llu:%02llu:%02llu",
                       (unsigned long long)(rest / TicksPerHour),
                       (unsigned long long)(rest / TicksPerMinute % 60),
                       (unsigned long long)(rest / TicksPerSecond % 60));
    // A second has 10^7 ticks, hence seven padded digits: 1 ms is 10,000 ticks and prints as
    // ".0010000".
    if (std::uint64_t fraction = rest % TicksPerSecond; fraction != 0)
        std::snprintf(buffer + n, sizeof buffer - n, ".%07llu", (unsigned long long)fraction);
    return buffer;
}

}  // namespace engine
